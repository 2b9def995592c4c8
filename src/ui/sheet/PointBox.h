// One box of the blood or willpower track: a disabled check box drawn as a small square in its
// colour (the fore colour: red or green unspent, black once a roll spends it), with a tick when
// ticked. Disabled check boxes of the desktop style would draw every box alike in grey.
#pragma once

#include <QCheckBox>

namespace vantry {

class PointBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit PointBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace vantry
