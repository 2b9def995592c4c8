// Colours as the program stores them: &HBBGGRR (blue in the high byte), or a system colour number
// &H8000xxxx that stands for a role of the desktop's palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace vantry {

// The system colours the program's windows use.
constexpr qint32 kSysScrollBar = qint32(0x80000000u);
constexpr qint32 kSysDesktop = qint32(0x80000001u);
constexpr qint32 kSysMenu = qint32(0x80000004u);
constexpr qint32 kSysWindow = qint32(0x80000005u);
constexpr qint32 kSysWindowText = qint32(0x80000008u);
constexpr qint32 kSysHighlight = qint32(0x8000000Du);
constexpr qint32 kSysHighlightText = qint32(0x8000000Eu);
constexpr qint32 kSysButtonFace = qint32(0x8000000Fu);
constexpr qint32 kSysButtonText = qint32(0x80000012u);
constexpr qint32 kSysInfoBackground = qint32(0x80000018u);

constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kBlack = 0x000000;

// The desktop colours of the program's design: light text on the dark pictures and black windows
// it is drawn for, so that the system colour numbers (and controls whose colours no setting gives)
// read on them. Set once for the application.
void applyDesignPalette();

QColor vbColor(qint32 value);
qint32 fromColor(const QColor &c);

// A control that paints its own fore colour keeps the stored value itself; setForeColor and
// foreColor go to it instead of the palette and the widget's property.
class OwnForeColor
{
public:
    virtual ~OwnForeColor() = default;
    virtual void setOwnForeColor(qint32 value) = 0;
    // Empty until a colour is given.
    virtual std::optional<qint32> ownForeColor() const = 0;
};

void setForeColor(QWidget *w, qint32 value);
void setBackColor(QWidget *w, qint32 value);
qint32 foreColor(const QWidget *w);
void setBold(QWidget *w, bool bold);

} // namespace vantry
