/*
 * Stores the windows' look before any signal goes out, so a slot that reads it back finds the new
 * value; setPressed emits none.
 */
#include "ui/app/AppearanceState.h"

namespace vantry {

std::optional<qint32> AppearanceState::color(int index) const
{
    if (index < 0 || index >= kColorCount)
        return std::nullopt;
    return m_colors[size_t(index)];
}

void AppearanceState::setColor(int index, qint32 color)
{
    if (index < 0 || index >= kColorCount)
        return;
    m_colors[size_t(index)] = color;
    // Starts at 1 and rises even for an unchanged colour, which moves that colour last in
    // forEachColor.
    m_givenAt[size_t(index)] = ++m_given;
    emit colorChanged(index, color);
}

void AppearanceState::setBackground(const QPixmap &picture)
{
    m_background = picture;
    emit backgroundChanged(picture);
}

void AppearanceState::setPressed(const QPixmap &picture)
{
    m_pressed = picture;
}

} // namespace vantry
