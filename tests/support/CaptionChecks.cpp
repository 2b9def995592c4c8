/*
 * Finds the texts in a window that are cut off or too faint to read, and returns one line per
 * fault; an empty list means that no fault was found. Both checks start from the controls that
 * show and gather their texts with font, room and colour. One then compares the size of a text
 * with its room, the other its ink with what lies behind it. For captions and menu texts the
 * second check takes a picture with the text and one without it, so it changes the live control
 * for a moment and then puts the text back. Headings, entry boxes and grid cells are judged by
 * their model and palette colours, with nothing drawn.
 */
#include "support/CaptionChecks.h"
#include "support/CaptionContrast.h"

#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/GraphicalOption.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QHash>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <cmath>
#include <functional>

namespace vantry::test {

namespace {

// One caption as it is drawn: its text and font, the room the control gives the text and where in
// that room the text goes (all in the control's coordinates), and the colour it is drawn in.
struct Caption
{
    // Not owned. The setText function holds a bare pointer to the same control, so a Caption may
    // be used only while the window's controls live.
    QWidget *widget = nullptr;
    QString name;
    QString text; // as drawn
    // This form goes back through setText; giving back the drawn form would strip the control of
    // its "&" shortcut.
    QString raw;  // as set, mnemonics included
    QFont font;
    QRect room;
    Qt::Alignment alignment;
    bool wrap = false;
    // A first guess from the kind of control; inkOf replaces it when the picture shows another
    // text colour.
    QColor ink;
    std::function<void(const QString &)> setText; // to take the text away and give it back
};

// Names a control in a fault line. The object name comes first because it tells two controls of
// one class apart; the class name stands in when none is set.
QString nameOf(const QWidget *w)
{
    const QString own = w->objectName();
    const QString kind = QString::fromLatin1(w->metaObject()->className());
    return own.isEmpty() ? kind : own;
}

// The order of the steps matters: a doubled ampersand is drawn as one, so it is parked as
// character 1 while the single ones are removed. "&Save && E&xit" becomes "Save & Exit".
QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The size a text needs in pixels. roomWidth counts only for wrapped text, which is broken at that
// width in a rectangle so tall that the height is not limited; a too narrow room then shows as too
// many lines, or as a word wider than the room.
QSize textSize(const QFont &font, const QString &text, int roomWidth, bool wrap)
{
    const QFontMetrics fm(font);
    if (wrap)
        return fm.boundingRect(QRect(0, 0, roomWidth, 100000), Qt::TextWordWrap, text).size();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    // The line spacing is added only between lines. With a height of 16 and a spacing of 18, three
    // lines need 16 + 2 * 18 = 52 pixels; an empty text still counts as one line.
    return { width, fm.height() + int(lines.size() - 1) * fm.lineSpacing() };
}

// A dotted leader (" . . . .") only fills the room up to the box beside it; it may end where the
// room does, so only the words before it must fit.
QString withoutLeader(const QString &text)
{
    // At least two dots with blanks between them at the end of the text make a leader: "Strength .
    // . . ." becomes "Strength", while the full stop of "Done." and an unspaced "..." stay.
    static const QRegularExpression leader(QStringLiteral("(\\s*\\.)(\\s+\\.)+\\s*$"));
    QString words = text;
    words.remove(leader);
    return words;
}

// Where the text lands in its room, in the control's coordinates. A text larger than the room is
// not cut here: the rectangle sticks out of the room, and that is how the fit check notices it. An
// alignment that names no vertical place is taken as centred, one that names no horizontal place
// as left.
QRect textRect(const Caption &c)
{
    Qt::Alignment a = c.alignment;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= Qt::AlignLeft;
    return QStyle::alignedRect(Qt::LeftToRight, a, textSize(c.font, c.text, c.room.width(), c.wrap), c.room);
}

// The rectangle that must fit. The leader is dropped only from left-aligned text, where the words
// stay in place without it; in centred or right-aligned text the words would move, so there the
// whole text is measured.
QRect wordsRect(const Caption &c)
{
    Caption words = c;
    words.text = withoutLeader(c.text);
    if (words.alignment & Qt::AlignLeft || !(words.alignment & Qt::AlignHorizontal_Mask))
        return textRect(words);
    return textRect(c);
}

// What of the control shows on the window: its rectangle, cut by every panel around it.
QRect shownPart(QWidget *w, QWidget *window)
{
    // In the window's coordinates. The walk starts at the control itself and goes up to the
    // window, so a control scrolled or placed wholly outside a panel ends with an empty rectangle.
    QRect clip = window->rect();
    for (QWidget *p = w; p && p != window; p = p->parentWidget())
        clip &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return clip;
}

// A control is hidden behind a panel when a shown sibling stacked above it, or above a panel it
// sits in, covers it whole (a combat panel over a sheet page).
bool covered(QWidget *w, QWidget *window)
{
    // The whole rectangle of the control is tested, not just its shown part, so a sibling that
    // covers only some of it does not hide it.
    const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget *p = w; p && p != window; p = p->parentWidget()) {
        QWidget *parent = p->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        // Qt keeps child widgets in stacking order, the topmost last, so only the siblings after p
        // can lie above it. Going on with the parent finds a panel stacked over the page that
        // holds the control.
        for (qsizetype i = siblings.indexOf(p) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            // A dialog or other window can be a child object too, but it does not lie on this
            // window's surface. Visibility is asked relative to the window, so the test also works
            // while the window itself is not on screen.
            if (above && !above->isWindow() && above->isVisibleTo(window)
                && QRect(above->mapTo(window, QPoint(0, 0)), above->size()).contains(own))
                return true;
        }
    }
    return false;
}

// The filter shared by the gathering functions and the loops of the colour check: a control counts
// when it is not hidden, has some part inside its panels and is not covered whole.
bool shows(QWidget *w, QWidget *window)
{
    return w->isVisibleTo(window) && !shownPart(w, window).isEmpty() && !covered(w, window);
}

// Gathers labels, buttons and group boxes with a text. The room comes from the style or from the
// control's own margins, so it follows the style in use.
QList<Caption> captionsOf(QWidget *window)
{
    QList<Caption> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shows(w, window))
            continue;
        Caption c;
        c.widget = w;
        c.name = nameOf(w);
        c.font = w->font();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Rich text is left out because its markup would be measured as if it were drawn; Qt
            // decides by the look of the text when the format is automatic. A label with a picture
            // is left out as well.
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (label->text().isEmpty() || rich || !label->pixmap().isNull())
                continue;
            c.text = c.raw = label->text();
            c.room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
            c.alignment = label->alignment();
            c.wrap = label->wordWrap();
            c.ink = label->palette().color(label->foregroundRole());
            c.setText = [label](const QString &t) { label->setText(t); };
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            c.raw = button->text();
            c.text = withoutMnemonics(c.raw);
            c.setText = [button](const QString &t) { button->setText(t); };
            // The style works from an option, not from the button, so the option must hold the
            // button's state and its text with the mnemonics before the contents rectangle is
            // asked for.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The first kind that matches sets the room, so the two graphical kinds are tested
            // before the push button. They get the full width less 2 pixels at each side: a button
            // 80 wide leaves 76 for its text.
            if (qobject_cast<GraphicalCheck *>(w) || qobject_cast<GraphicalOption *>(w)) {
                c.room = button->rect().adjusted(2, 0, -2, 0);
                c.alignment = Qt::AlignCenter;
                c.ink = button->palette().color(QPalette::ButtonText);
            } else if (qobject_cast<QPushButton *>(w)) {
                c.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                c.alignment = Qt::AlignCenter;
                c.ink = button->palette().color(QPalette::ButtonText);
            } else {
                // Whatever button is left is measured as a check box unless it is a radio button;
                // the contents rectangle leaves out the mark beside the text.
                const bool radio = qobject_cast<QRadioButton *>(w) != nullptr;
                c.room = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
                c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                c.ink = button->palette().color(QPalette::WindowText);
            }
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (box->title().isEmpty())
                continue;
            c.raw = box->title();
            c.text = withoutMnemonics(c.raw);
            c.setText = [box](const QString &t) { box->setTitle(t); };
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // The room runs from the left edge of the title to the right edge of the box, not just
            // over the title's own rectangle. With a title starting at 9 in a box 200 wide it is
            // 191 wide.
            c.room = QRect(label.left(), label.top(), box->width() - label.left(), label.height());
            c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            c.ink = box->palette().color(QPalette::WindowText);
        } else {
            continue;
        }
        out << c;
    }
    return out;
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// A heading of a grid: one header section.
struct Heading
{
    // Not owned; the header must outlive the entry. The room is in the header's coordinates.
    QHeaderView *header;
    int section;
    QString text;
    QFont font;
    QRect room;
    QColor ink, paper;
};

// Gathers the headings with a text from the sections that are not hidden and have a size. Model
// values for font and colours win over the header's own, which serve when the model returns
// nothing for that role.
QList<Heading> headingsOf(QWidget *window)
{
    QList<Heading> out;
    for (QHeaderView *h : window->findChildren<QHeaderView *>()) {
        if (!shows(h, window) || !h->model())
            continue;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) <= 0)
                continue;
            const QString text = h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            Heading d { h, s, text, h->font(), {}, {}, {} };
            const QVariant font = h->model()->headerData(s, h->orientation(), Qt::FontRole);
            if (font.isValid())
                d.font = font.value<QFont>();
            const int pos = h->sectionPosition(s);
            // The margin is taken off at both ends of the text's direction only: a column 80 wide
            // with a margin of 4 leaves 72, while the full height of the header is kept.
            d.room = h->orientation() == Qt::Horizontal
                ? QRect(pos + margin, 0, h->sectionSize(s) - 2 * margin, h->height())
                : QRect(margin, pos, h->width() - 2 * margin, h->sectionSize(s));
            const QVariant ink = h->model()->headerData(s, h->orientation(), Qt::ForegroundRole);
            const QVariant paper = h->model()->headerData(s, h->orientation(), Qt::BackgroundRole);
            d.ink = ink.isValid() ? ink.value<QBrush>().color() : h->palette().color(QPalette::ButtonText);
            d.paper = paper.isValid() ? paper.value<QBrush>().color() : h->palette().color(QPalette::Button);
            out << d;
        }
    }
    return out;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. The channels must be made
// linear before they are weighted, since their stored values do not grow evenly with light.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast a text must reach: 3:1 for a bold font of 14 pixels or more, else 4.5:1. QFontInfo
// is asked because a QFont set in points reports -1 as its pixel size.
double needed(const QFont &font)
{
    return font.bold() && QFontInfo(font).pixelSize() >= 14 ? 3.0 : 4.5;
}

QString colourText(const QColor &c)
{
    return c.name();
}

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white. It only ranks colours by nearness; contrast is judged by contrastRatio.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Of the pixels that a text changes, the colour of the one it changes most (*most: by how much,
// -1 for an empty picture).
QColor strongestChange(const QImage &drawn, const QImage &behind, int *most)
{
    // The caller must set *most to -1 first. The first pixel then always counts, so two equal
    // pictures leave 0 and an empty one leaves -1, and callers treat both as no change. The
    // pictures must have the same size.
    QColor strongest;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = behind.pixelColor(x, y);
            if (distance(a, b) > *most) {
                *most = distance(a, b);
                strongest = a;
            }
        }
    return strongest;
}

// The colour the caption is drawn in: of the control's text colours, the one nearest to the pixel
// that the text changes most, so a control that draws its caption in another role than the one
// expected is judged by what shows.
QColor inkOf(const Caption &c, const QImage &drawn, const QImage &behind)
{
    // When the text changes no pixel there is nothing to judge by, and the expected colour stands.
    int most = -1;
    const QColor strongest = strongestChange(drawn, behind, &most);
    if (most <= 0)
        return c.ink;
    const QPalette &pal = c.widget->palette();
    // A palette colour is returned rather than the pixel itself, because smoothed letter edges mix
    // ink and ground. The expected colour is kept on a tie, since another role must be strictly
    // nearer.
    QColor best = c.ink;
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        if (distance(pal.color(role), strongest) < distance(best, strongest))
            best = pal.color(role);
    return best;
}

// The share of the pixels behind a text that its ink stands out from too little, and the worst
// ratio: `drawn` with the text, `behind` without it.
struct InkOnGround
{
    QColor ink;
    qint64 poor = 0, all = 0;
    // 21 is the highest ratio there is, black on white, so the first pixel measured can only keep
    // or lower it.
    double worst = 21;
};

// Declared ahead of its body because menuTextFault calls it.
InkOnGround inkOnGround(const QColor &ink, const QImage &behind, double need);

// A menu title or entry: the widget drawn with and without its text; the ink is the one of the
// widget's text colours nearest to what the text changes most.
QString menuTextFault(QWidget *drawnOn, const QRect &area, QAction *action, const QString &where)
{
    // Returns an empty text when there is no fault. An entry without an area is passed over, as
    // there is nothing to draw.
    if (area.isEmpty())
        return {};
    const QString text = action->text();
    const QImage drawn = drawnOn->grab(area).toImage();
    // The area was worked out by the caller before the text goes, so both pictures show the same
    // pixels. The text is put back before the first return that follows.
    action->setText(QString());
    const QImage behind = drawnOn->grab(area).toImage();
    action->setText(text);
    int most = -1;
    const QColor strongest = strongestChange(drawn, behind, &most);
    // Unlike inkOf, which falls back to the expected colour, an entry whose text changes no pixel
    // is a fault here: the callers pass only visible entries with a text.
    if (most <= 0)
        return QStringLiteral("%1 '%2': the text does not show").arg(where, withoutMnemonics(text));
    const QPalette &pal = drawnOn->palette();
    QColor ink = pal.color(QPalette::ButtonText);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        if (distance(pal.color(role), strongest) < distance(ink, strongest))
            ink = pal.color(role);
    const InkOnGround g = inkOnGround(ink, behind, needed(drawnOn->font()));
    // More than a tenth of the pixels must fall short: of 1000 pixels, 100 poor ones pass and 101
    // are a fault. The test on g.all also keeps the percentage below from dividing by zero.
    if (g.all && g.poor * 10 > g.all)
        return QStringLiteral("%1 '%2': %3 on the pixels behind it, %4% of them below %5:1 (worst %6:1)")
            .arg(where, withoutMnemonics(text), colourText(ink))
            .arg(g.poor * 100 / g.all)
            .arg(needed(drawnOn->font()))
            .arg(g.worst, 0, 'f', 2);
    return {};
}

// Every shown, enabled entry of a menu and of the menus under it.
void checkMenu(QMenu *menu, const QString &path, QStringList &faults)
{
    // A menu that was never opened may have no style or size yet; both are needed before
    // actionGeometry can place its entries and grab can draw them.
    menu->ensurePolished();
    menu->adjustSize();
    for (QAction *a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator() || !a->isEnabled() || a->text().isEmpty())
            continue;
        const QString where = path + QLatin1String(" > ") + withoutMnemonics(a->text());
        const QString fault = menuTextFault(menu, menu->actionGeometry(a), a, QStringLiteral("menu entry ") + path);
        if (!fault.isEmpty())
            faults << fault;
        // The path grows by one title per level, so an entry in a submenu is reported under "File
        // > Recent". A disabled entry was skipped above, and its submenu with it.
        if (QMenu *sub = a->menu())
            checkMenu(sub, where, faults);
    }
}

// The titles of the window's menu bar and the entries of its menus.
void checkMenus(QWidget *window, QStringList &faults)
{
    // menuWidget() is asked rather than menuBar(), which would create an empty bar in a window
    // that has none. The widget found there need not be a QMenuBar, so it is cast before use.
    auto *main = qobject_cast<QMainWindow *>(window);
    if (!main || !main->menuWidget() || !main->menuWidget()->isVisibleTo(window))
        return;
    auto *bar = qobject_cast<QMenuBar *>(main->menuWidget());
    if (!bar)
        return;
    for (QAction *a : bar->actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->text().isEmpty())
            continue;
        const QString fault = menuTextFault(bar, bar->actionGeometry(a), a, QStringLiteral("menu title"));
        if (!fault.isEmpty())
            faults << fault;
        if (QMenu *menu = a->menu())
            checkMenu(menu, withoutMnemonics(a->text()), faults);
    }
}

// Compares one ink with the ground only; smoothed letter edges never enter the count because the
// picture holds no text. An empty picture gives a count of 0 and leaves the worst ratio at 21.
InkOnGround inkOnGround(const QColor &ink, const QImage &behind, double need)
{
    InkOnGround g;
    g.ink = ink;
    for (int y = 0; y < behind.height(); ++y)
        for (int x = 0; x < behind.width(); ++x) {
            const double ratio = contrastRatio(ink, behind.pixelColor(x, y));
            g.worst = std::min(g.worst, ratio);
            ++g.all;
            if (ratio < need)
                ++g.poor;
        }
    return g;
}


} // namespace

// The order of the colours does not matter, since the lighter one goes on top. Black and white
// give 1.05 / 0.05 = 21, two equal colours give 1.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList faults;
    for (const Caption &c : captionsOf(window)) {
        const QRect text = wordsRect(c);
        // shownPart answers in the window's coordinates and the text rectangle is in the
        // control's, so the control's place is taken off. A label at (100, 50) of which 60 x 20
        // shows from its corner gives (0, 0) with 60 x 20.
        const QRect shown = shownPart(c.widget, window).translated(-c.widget->mapTo(window, QPoint(0, 0)));
        // Two separate faults: the text is larger than the room the control gives it, or it fits
        // there but a surrounding panel or the window cuts it off.
        if (!c.room.contains(text) || !shown.contains(text))
            faults << QStringLiteral("%1 '%2': the text needs %3 px, the room is %4 and %5 of it shows")
                          .arg(c.name, c.text, sizeText(text.size()), sizeText(c.room.size()),
                               sizeText((c.room & shown).size()));
    }
    for (const Heading &h : headingsOf(window)) {
        // Only the sizes are compared, as a text no larger than its room fits there wherever it is
        // aligned.
        const QSize need = textSize(h.font, h.text, h.room.width(), false);
        if (need.width() > h.room.width() || need.height() > h.room.height())
            faults << QStringLiteral("%1 heading %2 '%3': the text needs %4 px, the room is %5")
                          .arg(nameOf(h.header->parentWidget()))
                          .arg(h.section)
                          .arg(h.text, sizeText(need), sizeText(h.room.size()));
    }
    return faults;
}

QStringList captionsHardToRead(QWidget *window)
{
    QStringList faults;
    for (const Caption &c : captionsOf(window)) {
        // Disabled controls are passed over, since they are drawn faint on purpose.
        if (!c.widget->isEnabled() || !c.setText)
            continue;
        const QPoint at = c.widget->mapTo(window, QPoint(0, 0));
        // Only the part of the text that shows is judged, in the window's coordinates, because the
        // window is what gets drawn: the ground may belong to a panel behind the control.
        const QRect area = (textRect(c).translated(at) & shownPart(c.widget, window));
        if (area.isEmpty())
            continue;
        // The pixels behind the text: the window drawn with the caption taken away.
        const QImage drawn = window->grab(area).toImage();
        // The picture with the text must be taken before this line. The raw caption goes back
        // right after the second picture, before anything is judged, so the control is whole again
        // for the next one.
        c.setText(QString());
        const QImage behind = window->grab(area).toImage();
        c.setText(c.raw);
        const QColor ink = inkOf(c, drawn, behind);
        const double need = needed(c.font);
        qint64 poor = 0, all = 0;
        double worst = 21;
        for (int y = 0; y < behind.height(); ++y)
            for (int x = 0; x < behind.width(); ++x) {
                const double ratio = contrastRatio(ink, behind.pixelColor(x, y));
                worst = std::min(worst, ratio);
                ++all;
                if (ratio < need)
                    ++poor;
            }
        // A tenth of the pixels may fall short: a textured picture has its odd bright or dark spot.
        if (all && poor * 10 > all)
            faults << QStringLiteral("%1 '%2': %3 on the pixels behind it, %4% of them below %5:1 (worst %6:1)")
                          .arg(c.name, c.text, colourText(ink))
                          .arg(poor * 100 / all)
                          .arg(need)
                          .arg(worst, 0, 'f', 2);
    }
    for (const Heading &h : headingsOf(window)) {
        // A heading has one flat ground colour, so a single ratio decides and no share of pixels
        // is counted.
        const double ratio = contrastRatio(h.ink, h.paper);
        if (ratio < needed(h.font))
            faults << QStringLiteral("%1 heading '%2': %3 on %4 is %5:1")
                          .arg(nameOf(h.header->parentWidget()), h.text, colourText(h.ink), colourText(h.paper))
                          .arg(ratio, 0, 'f', 2);
    }
    // The menu bar's titles and the entries of its menus.
    checkMenus(window, faults);
    // The arrows of the scroll bars: a mark on the button face, 3:1 as the guidelines ask of
    // what a user must see to use a control.
    for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        if (!shows(bar, window) || !bar->isEnabled())
            continue;
        QStyleOptionSlider option;
        // The style places the arrows from this option, so it must mirror the bar's range, value
        // and steps. initFrom does not know the direction, so the horizontal state is added by
        // hand.
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        for (QStyle::SubControl arrow : { QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine }) {
            const QRect button = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
            // A style may give no arrow buttons or only slivers of them; under 4 pixels either way
            // there is no arrow to judge.
            if (button.width() < 4 || button.height() < 4)
                continue;
            const double ratio = imageContrast(bar->grab(button).toImage());
            // In a scroll area the bar sits in a small container widget, so the name of the grid
            // or list is two parents up; a bar without such a grandparent is named itself.
            if (ratio < 3.0)
                faults << QStringLiteral("%1 scroll bar %2: its arrow stands out %3:1 from the face")
                              .arg(nameOf(bar->parentWidget() && bar->parentWidget()->parentWidget()
                                              ? bar->parentWidget()->parentWidget()
                                              : bar),
                                   arrow == QStyle::SC_ScrollBarSubLine ? QStringLiteral("up/left") : QStringLiteral("down/right"))
                              .arg(ratio, 0, 'f', 2);
        }
    }
    // The entry boxes and lists: their text on their own background.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shows(w, window) || !w->isEnabled())
            continue;
        QString text;
        // The usual pair for text on an entry field; the loop changes it only for a list box that
        // cannot be edited, which is drawn like a button.
        QPalette::ColorRole ink = QPalette::Text, paper = QPalette::Base;
        if (auto *line = qobject_cast<QLineEdit *>(w)) {
            if (qobject_cast<QComboBox *>(w->parentWidget()))
                continue; // judged as its list box below
            text = line->text();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            text = plain->toPlainText();
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            text = rich->toPlainText();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            text = combo->currentText();
            if (!combo->isEditable()) {
                ink = QPalette::ButtonText;
                paper = QPalette::Button;
            }
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            // The first entry stands for the whole list, as the colours come from the list's
            // palette and not from its items.
            text = list->count() ? list->item(0)->text() : QString();
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QColor fg = w->palette().color(ink), bg = w->palette().color(paper);
        const double ratio = contrastRatio(fg, bg);
        if (ratio < needed(w->font()))
            faults << QStringLiteral("%1 text '%2': %3 on %4 is %5:1")
                          .arg(nameOf(w), text.left(30), colourText(fg), colourText(bg))
                          .arg(ratio, 0, 'f', 2);
    }
    // The cells of the grids: each pair of colours once per grid.
    for (QTableView *grid : window->findChildren<QTableView *>()) {
        if (!shows(grid, window) || !grid->model())
            continue;
        // Holds only the pairs already reported. If 500 cells share one poor pair, the grid gets
        // one fault, with the text of the first such cell in row order.
        QSet<QString> seen;
        const QAbstractItemModel *m = grid->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col) {
                const QModelIndex i = m->index(r, col);
                if (m->data(i, Qt::DisplayRole).toString().trimmed().isEmpty())
                    continue;
                const QVariant ink = m->data(i, Qt::ForegroundRole), paper = m->data(i, Qt::BackgroundRole);
                // A cell for which the model gives no colour is judged by the grid's own text or
                // base colour, each side on its own, so a model ink can meet a palette ground.
                const QColor fg = ink.isValid() ? ink.value<QBrush>().color() : grid->palette().color(QPalette::Text);
                const QColor bg = paper.isValid() ? paper.value<QBrush>().color() : grid->palette().color(QPalette::Base);
                const double ratio = contrastRatio(fg, bg);
                const QString pair = colourText(fg) + QLatin1String(" on ") + colourText(bg);
                if (ratio < needed(grid->font()) && !seen.contains(pair)) {
                    seen.insert(pair);
                    faults << QStringLiteral("%1 cells '%2': %3 is %4:1")
                                  .arg(nameOf(grid), m->data(i, Qt::DisplayRole).toString(), pair)
                                  .arg(ratio, 0, 'f', 2);
                }
            }
    }
    return faults;
}

} // namespace vantry::test
