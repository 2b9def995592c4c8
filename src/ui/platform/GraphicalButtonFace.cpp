#include "ui/platform/GraphicalButtonFace.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPen>

namespace vantry {

void paintGraphicalButton(QAbstractButton *button, const GraphicalFace &face, const QPixmap &normal,
                          const QPixmap &pressed)
{
    QPainter p(button);
    const QRect r = button->rect();
    const QPalette &pal = button->palette();
    const bool pressedFace = face.down && !face.greyed;
    const QPixmap &picture = pressedFace ? pressed : normal;
    if (!picture.isNull())
        p.drawPixmap(r, picture);
    else if (pressedFace)
        p.fillRect(r, QColor(0x5a, 0x0a, 0x0a)); // dark enough for the white caption of a picked button
    else
        p.fillRect(r, pal.color(QPalette::Button));
    if (face.greyed)
        p.fillRect(r, QBrush(pal.color(QPalette::Mid), Qt::Dense6Pattern));
    const int right = r.width() - 1, bottom = r.height() - 1;
    p.setPen(pal.color(face.down ? QPalette::Dark : QPalette::Light));
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    p.setPen(pal.color(face.down ? QPalette::Light : QPalette::Shadow));
    p.drawLine(right, 0, right, bottom);
    p.drawLine(0, bottom, right, bottom);
    p.setFont(button->font());
    const QRect textRect = r.adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // The normal picture is the window's own background, so a caption on it is text on the window
    // (the window text colour); on a plain or pressed face it is the button text. A caption given a
    // colour of its own has it in both roles.
    const QPalette::ColorRole caption
        = !pressedFace && !normal.isNull() ? QPalette::WindowText : QPalette::ButtonText;
    if (button->isEnabled()) {
        p.setPen(pal.color(caption));
        p.drawText(textRect, flags, button->text());
    } else {
        // A button that cannot be used shows an etched grey caption, whatever its caption colour.
        p.setPen(QColor(0xff, 0xff, 0xff));
        p.drawText(textRect.translated(1, 1), flags, button->text());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(textRect, flags, button->text());
    }
    if (button->hasFocus()) {
        // The keyboard focus: a dotted frame inside the edge, in the caption's colour.
        QPen dots(pal.color(caption), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

} // namespace vantry
