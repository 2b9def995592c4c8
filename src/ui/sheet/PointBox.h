// One box of the blood or willpower track: a disabled check box drawn as a small square in its
// colour (the fore colour: red or green unspent, black once a roll spends it), with a tick when
// ticked. Disabled check boxes of the desktop style would draw every box alike in grey. The box
// keeps its colour itself: the track has over a hundred boxes, and a palette for each costs start-up.
#pragma once

#include "ui/platform/Colors.h"

#include <QCheckBox>

namespace vantry {

class PointBox : public QCheckBox, public OwnForeColor
{
    Q_OBJECT
public:
    explicit PointBox(QWidget *parent = nullptr);

    void setOwnForeColor(qint32 value) override;
    std::optional<qint32> ownForeColor() const override { return m_foreColor; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<qint32> m_foreColor;
};

} // namespace vantry
