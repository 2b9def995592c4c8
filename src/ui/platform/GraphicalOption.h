// A graphical option button: drawn as a push button, pressed while it is selected. The normal and
// pressed pictures are the appearance's to set; until then a plain face and a dark pressed face.
#pragma once

#include <QPixmap>
#include <QRadioButton>

namespace vantry {

class GraphicalOption : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    void setPictures(const QPixmap &normal, const QPixmap &pressed);

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    QPixmap m_normal;
    QPixmap m_pressed;
};

} // namespace vantry
