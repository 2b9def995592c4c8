#include "ui/platform/GraphicalOption.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace vantry {

void GraphicalOption::setPictures(const QPixmap &normal, const QPixmap &pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    update();
}

void GraphicalOption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool down = isChecked() || isDown();
    const QPixmap &picture = down ? m_pressed : m_normal;
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
    else
        p.fillRect(rect(), down ? QColor(0x5a, 0x0a, 0x0a) : palette().color(QPalette::Button));
    p.setPen(down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(down ? palette().color(QPalette::Light) : palette().color(QPalette::Shadow));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace vantry
