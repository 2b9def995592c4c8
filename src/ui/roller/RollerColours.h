// The colours the roller's handlers give their controls: the stored colours of the settings (or
// the design's while none were read, so a caption never turns black on black) and a caption colour
// that leaves a check box's box and tick as they are.
#pragma once

#include "core/app/Module1.h"
#include "core/files/SettingsFile.h"
#include "ui/platform/Colors.h"

#include <QPalette>
#include <QWidget>

namespace vantry {

inline qint32 storedColour(const Module1 &M, int index)
{
    return M.ColorsRead ? M.ColorTable[size_t(index)] : kDesignColors[size_t(index)];
}

// Setting a palette repaints the control and its children, so a colour is set only when it changes.
inline void showForeColor(QWidget *w, qint32 value)
{
    const QVariant now = w->property("vbForeColor");
    if (!now.isValid() || now.toInt() != value)
        setForeColor(w, value);
}

inline void showBackColor(QWidget *w, qint32 value)
{
    const QVariant now = w->property("vbBackColor");
    if (!now.isValid() || now.toInt() != value)
        setBackColor(w, value);
}

// The caption of a check box or option: its box and mark keep their colours, so a white caption
// does not blank out the tick.
inline void showCaptionColor(QWidget *w, qint32 value)
{
    const QVariant now = w->property("vbForeColor");
    if (now.isValid() && now.toInt() == value)
        return;
    QPalette p = w->palette();
    const QColor c = vbColor(value);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
    w->setProperty("vbForeColor", value);
}

} // namespace vantry
