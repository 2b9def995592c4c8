#include "ui/platform/GraphicalButtonFace.h"

#include <QAbstractButton>
#include <QPainter>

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
    p.setPen(pal.color(face.caption));
    p.setFont(button->font());
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
}

} // namespace vantry
