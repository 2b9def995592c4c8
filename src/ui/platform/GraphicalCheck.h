// A graphical check box: drawn as a push button that shows its pressed-state picture while ticked,
// and the pictures the appearance gives the program's graphical buttons. Controls that are not
// (yet) drawn as graphical buttons keep the pictures given to them, so a later look can take them.
#pragma once

#include <QCheckBox>
#include <QPixmap>

namespace vantry {

class GraphicalCheck : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    void setPictures(const QPixmap &normal, const QPixmap &pressed);

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    QPixmap m_normal;
    QPixmap m_pressed;
};

// The normal and the pressed-state picture of a graphical button (a GraphicalCheck or a
// GraphicalOption); the other picture stays as it was given. Other controls only keep them.
void setNormalPicture(QWidget *button, const QPixmap &picture);
void setDownPicture(QWidget *button, const QPixmap &picture);
QPixmap normalPicture(const QWidget *button);
QPixmap downPicture(const QWidget *button);

} // namespace vantry
