#include "ui/platform/Colors.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>

namespace vantry {

namespace {

// Maps the low byte of a system colour number to a palette role. The group is Active except for
// 0x11, which reads the Disabled text colour. Numbers without a case, such as 0x00 and 0x01, fall
// back to the window background.
QPalette::ColorRole systemRole(quint32 index, QPalette::ColorGroup *group)
{
    *group = QPalette::Active;
    switch (index) {
    case 0x05: return QPalette::Base;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;
    case 0x12: return QPalette::ButtonText;
    case 0x11: *group = QPalette::Disabled; return QPalette::Text;
    case 0x18: return QPalette::ToolTipBase;
    case 0x17: return QPalette::ToolTipText;
    case 0x04: return QPalette::Window; // menu bar
    case 0x07: return QPalette::WindowText; // menu text
    case 0x14: return QPalette::Light;
    case 0x10: return QPalette::Dark;
    case 0x15: return QPalette::Shadow;
    default: return QPalette::Window;
    }
}

// The palettes of the widgets that do not take the window's: menu bars and menus, and scroll bars.
QPalette &menuPalette()
{
    static QPalette palette;
    return palette;
}

QPalette &scrollBarPalette()
{
    static QPalette palette;
    return palette;
}

// Each menu bar, menu and scroll bar takes its palette as it is polished, before it is first shown.
// (A palette given per class to the application would do the same, but then every widget made or
// given a colour looks its class up among them, and the sheet's pages hold hundreds.)
class OwnPalettes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        if (qobject_cast<QMenuBar *>(watched) || qobject_cast<QMenu *>(watched))
            static_cast<QWidget *>(watched)->setPalette(menuPalette());
        else if (auto *bar = qobject_cast<QScrollBar *>(watched))
            bar->setPalette(scrollBarPalette());
        return false;
    }
};

} // namespace

void applyDesignPalette()
{
    // Buttons keep the classic grey face with black captions.
    const QColor text(0xE0, 0xC0, 0x80), paper(0x20, 0x20, 0x20), face(0xC0, 0xC0, 0xC0);
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, Qt::black);
        p.setColor(g, QPalette::WindowText, off ? QColor(0x80, 0x80, 0x80) : text);
        p.setColor(g, QPalette::Base, paper);
        p.setColor(g, QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
        p.setColor(g, QPalette::Text, off ? QColor(0x80, 0x80, 0x80) : text);
        p.setColor(g, QPalette::Button, face);
        p.setColor(g, QPalette::ButtonText, off ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Light, Qt::white);
        p.setColor(g, QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(g, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(g, QPalette::Dark, QColor(0x80, 0x80, 0x80));
        p.setColor(g, QPalette::Shadow, Qt::black);
        // The highlight doubles as a text colour (the stored highlight colour may be this role).
        p.setColor(g, QPalette::Highlight, QColor(0xFF, 0x90, 0x90));
        p.setColor(g, QPalette::HighlightedText, Qt::black);
        p.setColor(g, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE0));
        p.setColor(g, QPalette::ToolTipText, Qt::black);
        p.setColor(g, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
        p.setColor(g, QPalette::Link, QColor(0xFF, 0x90, 0x90));
    }
    QApplication::setPalette(p);

    // Menu bars draw their titles in the button text colour over the window's own background (the
    // dark picture or black), and menus their entries over the window colour: both take the light
    // text of labels, so that no title is black on black. Only these roles are their own: the rest
    // comes from the window, as for any control.
    QPalette menus;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        menus.setColor(g, QPalette::ButtonText, text);
        menus.setColor(g, QPalette::WindowText, text);
        menus.setColor(g, QPalette::Text, text);
    }
    menuPalette() = menus;

    // Scroll bars are grey buttons: their arrows take the black of button captions, not the light
    // text of the window or of the box they scroll. Every role is the bar's own, so the colours
    // given to the box it scrolls never reach it.
    QPalette bars = p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        bars.setColor(g, QPalette::WindowText, Qt::black);
    QPalette own;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (role != QPalette::NoRole)
                own.setBrush(group, role, bars.brush(group, role));
        }
    scrollBarPalette() = own;

    static QPointer<OwnPalettes> polisher;
    if (!polisher) {
        polisher = new OwnPalettes(qApp);
        qApp->installEventFilter(polisher);
    }
}

QColor vbColor(qint32 value)
{
    const quint32 v = quint32(value);
    // The high byte must be exactly 0x80 for a system colour, and only the low byte then selects
    // the role. With the design palette, 0x80000008 becomes the Text role and so the colour E0,
    // C0, 80.
    if ((v & 0xFF000000u) == 0x80000000u) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = systemRole(v & 0xFFu, &group);
        return QApplication::palette().color(group, role);
    }
    // Red is in the lowest byte: 0x0000FF is pure red, not blue. A high byte other than 0x80 is
    // ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Alpha is dropped and the high byte stays 0, so the result is a plain colour and not a system
// number. Red E0, green C0, blue 80 gives 0x80C0E0.
qint32 fromColor(const QColor &c)
{
    return qint32(quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16));
}

// A control that paints its own colour gets only the number; its palette and property stay
// untouched.
void setForeColor(QWidget *w, qint32 value)
{
    if (auto *own = dynamic_cast<OwnForeColor *>(w)) {
        own->setOwnForeColor(value);
        return;
    }
    QPalette p = w->palette();
    const QColor c = vbColor(value);
    // Labels, text fields and buttons draw their text with different roles, so all three are set
    // and one call serves each kind of widget.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
    w->setProperty("vbForeColor", value);
}

void setBackColor(QWidget *w, qint32 value)
{
    QPalette p = w->palette();
    const QColor c = vbColor(value);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // A plain child widget does not paint its own background unless this is on, so the new colour
    // would not show.
    w->setAutoFillBackground(true);
    w->setProperty("vbBackColor", value);
}

// Looks first at the control's own value, then at the stored property, then at the palette.
// Presence is tested rather than the value, because 0 is a real colour, black. From the palette a
// system colour comes back as the plain colour it resolved to, not as its number.
qint32 foreColor(const QWidget *w)
{
    if (const auto *own = dynamic_cast<const OwnForeColor *>(w))
        if (const std::optional<qint32> value = own->ownForeColor())
            return *value;
    const QVariant stored = w->property("vbForeColor");
    if (stored.isValid())
        return stored.toInt();
    return fromColor(w->palette().color(QPalette::WindowText));
}

// Changes only the weight; family and size come from the widget's present font.
void setBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

} // namespace vantry
