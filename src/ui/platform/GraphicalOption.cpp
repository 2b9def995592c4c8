#include "ui/platform/GraphicalOption.h"

#include "ui/platform/GraphicalButtonFace.h"

namespace vantry {

void GraphicalOption::setPictures(const QPixmap &normal, const QPixmap &pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    update();
}

void GraphicalOption::paintEvent(QPaintEvent *)
{
    paintGraphicalButton(this, {isChecked() || isDown(), false}, m_normal, m_pressed);
}

} // namespace vantry
