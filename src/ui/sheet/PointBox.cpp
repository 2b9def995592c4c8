/*
 * Draws the point box wholly by hand, so the widget style has no part in it. A new colour is only
 * stored and a repaint asked for; paintEvent then reads the colour and the tick state together.
 */
#include "ui/sheet/PointBox.h"

#include <QPainter>

namespace vantry {

PointBox::PointBox(QWidget *parent)
    : QCheckBox(parent)
{
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

void PointBox::setOwnForeColor(qint32 value)
{
    if (m_foreColor == value)
        return;
    m_foreColor = value;
    update();
}

void PointBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // The test is whether a colour was given, not its value, so black (0) counts as given.
    const QColor colour = m_foreColor ? vbColor(*m_foreColor) : palette().color(QPalette::WindowText);
    p.fillRect(r, colour);
    p.setPen(colour.darker(250));
    p.drawRect(r);
    if (isChecked()) {
        // A tick that still shows on a black box.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.5));
        const QRectF t = QRectF(r).adjusted(2, 3, -2, -3);
        const QPointF points[3]
            = { { t.left(), t.center().y() }, { t.left() + t.width() * 0.4, t.bottom() }, t.topRight() };
        p.drawPolyline(points, 3);
    }
}

} // namespace vantry
