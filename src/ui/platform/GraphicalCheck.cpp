#include "ui/platform/GraphicalCheck.h"

#include "ui/platform/GraphicalOption.h"

#include <QPainter>

namespace vantry {

void GraphicalCheck::setPictures(const QPixmap &normal, const QPixmap &pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    update();
}

void GraphicalCheck::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A greyed box is pushed in but shows its normal face, dithered, so its caption (the text
    // colour) stays readable; the pressed picture is for a ticked box, whose caption is white.
    const bool greyed = checkState() == Qt::PartiallyChecked && !isDown();
    const bool down = isChecked() || isDown();
    const QPixmap &picture = down && !greyed ? m_pressed : m_normal;
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
    else if (down && !greyed)
        p.fillRect(rect(), QColor(0x5a, 0x0a, 0x0a)); // dark enough for the white caption of a ticked box
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
    if (greyed)
        p.fillRect(rect(), QBrush(palette().color(QPalette::Mid), Qt::Dense6Pattern));
    p.setPen(down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(down ? palette().color(QPalette::Light) : palette().color(QPalette::Shadow));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextShowMnemonic, text());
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
