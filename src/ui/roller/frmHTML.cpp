/*
 * Edits the HTML settings in a modal dialog and uses them to wrap the roll result for the
 * clipboard. The constructor sets up only the frame and background; the controls are made later,
 * by the first showing or by mnuHTML_Click, and are then filled from M.HtmlPost. Slots 0 to 4 of
 * that array hold the texts of the five boxes, and slots 5 to 7 are non-empty where Bold, Italic
 * or Center is ticked. cmdOK_Click is the one step that writes the array back, and closing the
 * window leads there too. cmdSend_Click works from the stored array and needs no window.
 */
#include "ui/roller/frmHTML.h"

#include "core/roller/HtmlPost.h"
#include "core/text/LineEnds.h"
#include "core/text/TextRules.h"
#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/GraphicalCheck.h"
#include "ui/platform/KeyCodes.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantry {

namespace {

// The program's texts break lines with CR LF; the boxes with LF.
QString toProgramText(QString text)
{
    // Pairs are reduced to LF first, because replacing CR directly would turn one CR LF into two
    // line breaks. "a", CR LF, "b" thus goes through a single LF and comes back as one CR LF.
    text = crLfToLf(std::move(text));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The reverse of toProgramText, except that a lone CR also becomes a line break, so such a text
// does not come back unchanged.
QString toBoxText(QString text)
{
    text = crLfToLf(std::move(text));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

frmHTML::frmHTML(Program &program, QWidget *parent) : QDialog(parent), P(program)
{
    setWindowTitle(QStringLiteral("HTML Information"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(6660), twips(3396));
    // The main window's background, as the window loads, and each new one.
    setBackgroundPicture(P.appearance().background());
    // Kept as the mark against which buildControls compares the time the text colour was given; it
    // must be taken at construction, not when the controls are made.
    m_loadedAt = P.appearance().givenSoFar();
    connect(&P.appearance(), &AppearanceState::backgroundChanged, this,
        [this](const QPixmap &picture) { setBackgroundPicture(picture); });
}

void frmHTML::buildControls()
{
    auto label = [this](int i, const QString &text, int left, int top, int width, Qt::Alignment align) {
        Label1[size_t(i)] = new QLabel(text, this);
        Label1[size_t(i)]->setAlignment(align | Qt::AlignVCenter);
        setTwipsGeometry(Label1[size_t(i)], left, top, width, 285);
    };
    const QString quote = QStringLiteral("\"");
    label(0, QStringLiteral("<IMG SRC=") + quote, 60, 150, 1200, Qt::AlignRight);
    label(1, quote + QStringLiteral(">"), 6270, 150, 330, Qt::AlignLeft);
    static const char *const tags[3] = {"<font name=", "<font color=", "<font size="};
    static const int rowTops[3] = {810, 1140, 1485};
    for (int r = 0; r < 3; ++r) {
        // Each row uses two labels, the tag on the left and the closing bracket on the right: row
        // 0 fills labels 2 and 3, row 2 fills 6 and 7, which leaves 8 for the "Text: " label.
        label(2 + 2 * r, QString::fromLatin1(tags[r]), 60, rowTops[r], 1665, Qt::AlignRight);
        label(3 + 2 * r, QStringLiteral(">"), 3150, rowTops[r], 300, Qt::AlignLeft);
    }
    label(8, QStringLiteral("Text: "), 60, 2190, 1215, Qt::AlignRight);

    const QFont boxFont = designFont(QStringLiteral("Tahoma"), 8.25, true);
    auto box = [&](int i, int left, int top, int width, int height, bool lines) {
        auto *b = new QPlainTextEdit(this);
        b->setObjectName(QStringLiteral("Text1_%1").arg(i));
        b->setFont(boxFont);
        // Without this, Tab would type a tab character into the box instead of moving on.
        b->setTabChangesFocus(true);
        b->setLineWrapMode(lines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // Boxes 1 to 3 are one line high, so they neither wrap nor show scroll bars, and a small
        // margin leaves room for the text.
        if (!lines) {
            b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            b->document()->setDocumentMargin(1);
        }
        setBackColor(b, 0xC0C0C0);
        setForeColor(b, kBlack); // the grey boxes keep the classic black text
        setTwipsGeometry(b, left, top, width, height);
        Text1[size_t(i)] = b;
        ControlEvents::on(b).keyPress = [this, i](int &key) { Text1_KeyPress(i, key); };
    };
    box(0, 1275, 150, 4980, 585, true);
    box(1, 1740, 810, 1395, 285, false);
    box(2, 1740, 1140, 1395, 285, false);
    box(3, 1740, 1485, 1395, 285, false);
    box(4, 1290, 2190, 4980, 585, true);

    static const char *const captions[3] = {"Bold", "Italic", "Center"};
    for (int j = 0; j < 3; ++j) {
        auto *c = new GraphicalCheck(QString::fromLatin1(captions[j]), this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(j));
        // The boxes stand at 1320, 2145 and 2940: the step is 825, but the third is pulled back by
        // 30 and so touches the second, which ends at 2145 + 795 = 2940.
        setTwipsGeometry(c, 1320 + j * 825 - (j == 2 ? 30 : 0), 1890, 795, 250);
        Check1[size_t(j)] = c;
        setForeColor(c, kBlack);
        // The toggled signal also comes when showPostSettings sets a box, so a stored tick gets
        // its colour without a click. A box left unticked sends nothing, which is why black is set
        // beforehand.
        connect(c, &QCheckBox::toggled, this, [this, j] { Check1_Click(j); });
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    setTwipsGeometry(cmdOK, 5385, 2985, 870, 315);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The text colour when it was given since the window was loaded; a window loaded again keeps
    // its design's colours until the colour is given again.
    const AppearanceState &look = P.appearance();
    if (const std::optional<qint32> text = look.color(0); text && look.colorGivenAt(0) > m_loadedAt)
        giveTextColor(*text);
    // Only colour 0 concerns this window. Passing the window as context ends the connection when
    // it is destroyed.
    connect(&look, &AppearanceState::colorChanged, this, [this](int index, qint32 color) {
        if (index == 0)
            giveTextColor(color);
    });
    // This comes last because it writes into the boxes made above.
    Form_Load();
}

void frmHTML::giveTextColor(qint32 color)
{
    for (QLabel *label : Label1)
        setForeColor(label, color);
}

// Every way of showing the dialog, exec() included, passes through here, so the controls exist
// before it appears.
void frmHTML::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void frmHTML::setBackgroundPicture(const QPixmap &picture)
{
    // A null picture leaves the present background in place instead of clearing it.
    if (picture.isNull())
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(picture));
    setPalette(pal);
    setAutoFillBackground(true);
}

void frmHTML::Form_Load()
{
    const QPixmap &pressed = P.appearance().pressed();
    for (QCheckBox *c : Check1)
        setDownPicture(c, pressed);
    showPostSettings();
}

void frmHTML::showPostSettings()
{
    const auto &slots_ = P.M.HtmlPost;
    for (int i = 0; i < 5; ++i)
        setBoxText(i, trimBlanks(slots_[size_t(i)]));
    // Both states are set, so a tick left from an earlier showing goes when its slot is empty.
    for (int j = 0; j < 3; ++j)
        Check1[size_t(j)]->setChecked(!slots_[size_t(5 + j)].isEmpty());
}

void frmHTML::Check1_Click(int index)
{
    QCheckBox *c = Check1[size_t(index)];
    setForeColor(c, c->isChecked() ? kWhite : kBlack);
    // While the window is hidden, filling the boxes must not move the focus to the text box; only
    // a change in the open window does.
    if (isVisible())
        Text1[TextBox]->setFocus(Qt::OtherFocusReason);
}

void frmHTML::Text1_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != kKeyEnter)
        return;
    keyAscii = 0;
    // Enter walks the boxes 0, 1, 2, 3, 4 and then back to 0, and the key is zeroed so that it
    // does not also break the line.
    Text1[size_t(index < TextBox ? index + 1 : PictureBox)]->setFocus(Qt::OtherFocusReason);
}

void frmHTML::cmdOK_Click()
{
    // All slots are emptied first because the loops below write only filled boxes and ticked
    // marks; a setting the user removed would otherwise survive.
    auto &slots_ = P.M.HtmlPost;
    for (QString &s : slots_)
        s.clear();
    for (int i = 0; i < 5; ++i) {
        const QString text = trimBlanks(boxText(i));
        if (!text.isEmpty())
            slots_[size_t(i)] = text;
    }
    for (int j = 0; j < 3; ++j)
        if (Check1[size_t(j)]->isChecked())
            slots_[size_t(5 + j)] = QStringLiteral("X");
    // The modal loop is told to end before the program unloads the window, and nothing here uses
    // the window after that.
    done(QDialog::Accepted);
    P.unloadHtml();
}

QString frmHTML::boxText(int index) const { return toProgramText(Text1[size_t(index)]->toPlainText()); }

void frmHTML::setBoxText(int index, const QString &text) { Text1[size_t(index)]->setPlainText(toBoxText(text)); }

void frmHTML::reject()
{
    // Before the controls are built the box pointers are null and cmdOK_Click would read through
    // them, so the request is ignored.
    if (built())
        cmdOK_Click();
}

void cmdSend_Click(frmMain &w)
{
    // The result box breaks lines with LF; the post keeps the result's CR LF.
    const QString result = toProgramText(w.roller.Results->toPlainText());
    clipboard().setText(buildHtmlPost(w.M.HtmlPost, result, w.M.RollCode));
    w.roller.Results->clear();
}

void mnuHTML_Click(frmMain &w)
{
    frmHTML &html = w.P.html();
    // showPostSettings needs the boxes, so they are made here and not left to exec().
    html.build();
    html.setBackgroundPicture(w.P.appearance().background());
    // The window loaded at start-up shows the settings as they are now, as a newly loaded one does.
    html.showPostSettings();
    // Centres the dialog on the main window: with that centre at (500, 400) and a dialog of 444 by
    // 226 pixels, whose own centre is (221, 112), it moves to (279, 288).
    html.move(w.geometry().center() - html.rect().center());
    html.exec();
}

} // namespace vantry
