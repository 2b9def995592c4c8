#include "ui/platform/GraphicalCheck.h"

#include "ui/platform/GraphicalButtonFace.h"
#include "ui/platform/GraphicalOption.h"


namespace vantry {

void GraphicalCheck::setPictures(const QPixmap &normal, const QPixmap &pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    update();
}

void GraphicalCheck::paintEvent(QPaintEvent *)
{
    // A greyed box is pushed in but shows its normal face, dithered, so its caption (the text
    // colour) stays readable; the pressed picture is for a ticked box, whose caption is white.
    const bool greyed = checkState() == Qt::PartiallyChecked && !isDown();
    paintGraphicalButton(this, {isChecked() || isDown(), greyed}, m_normal, m_pressed);
}

namespace {

void givePictures(QWidget *button)
{
    const QPixmap normal = normalPicture(button);
    const QPixmap pressed = downPicture(button);
    if (auto *check = qobject_cast<GraphicalCheck *>(button))
        check->setPictures(normal, pressed);
    else if (auto *option = qobject_cast<GraphicalOption *>(button))
        option->setPictures(normal, pressed);
}

} // namespace

void setNormalPicture(QWidget *button, const QPixmap &picture)
{
    if (!button)
        return;
    button->setProperty("NormalPicture", picture);
    givePictures(button);
}

void setDownPicture(QWidget *button, const QPixmap &picture)
{
    if (!button)
        return;
    button->setProperty("DownPicture", picture);
    givePictures(button);
}

QPixmap normalPicture(const QWidget *button)
{
    return button ? button->property("NormalPicture").value<QPixmap>() : QPixmap();
}

QPixmap downPicture(const QWidget *button)
{
    return button ? button->property("DownPicture").value<QPixmap>() : QPixmap();
}

} // namespace vantry
