/*
 * Keeps the level texts, levels and listed ritual rows of a discipline window, and shows them in
 * controls once those are built. A typed key or a text set from code ends in levelChanged, which
 * derives the level, relists the rituals for the primary path, redraws what is built and asks for
 * a new action list. That rebuild reads the rows back through shownPowers, so the state has to be
 * up to date before LoadActions is called. Names and info texts come from the discipline's table
 * in the program's shared data.
 */
#include "ui/combat/DisciplinesWindow.h"

#include "core/combat/PathFile.h"
#include "core/files/SettingsFile.h"
#include "core/text/LineEnds.h"
#include "core/text/TextRules.h"
#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/DisciplinesActions.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"
#include "ui/platform/TextBoxes.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantry {

namespace {

constexpr int kHeightTwips = 5100;
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kLevelBoxGrey = 0xC0C0C0;
const QLatin1String kClickToRoll("Click to Roll it...");
constexpr int kLevelBoxLength = 32767; // what a level box holds at most

// Where a path block or the ritual block stands, in twips: Thaumaturgy's five paths and its rituals
// in two rows of three; Necromancy's three paths in the first row, its rituals below the first.
struct Slot
{
    int left, top, width;
};

// Slots count from 0, three to a row. Thaumaturgy's slot 5 gives left 90 + 2 * 2610 = 5310, top 90
// + 1560 = 1650 and width 2520; Necromancy's slot 3 starts the second row at left 90 with width
// 2430.
Slot slotOf(PathDiscipline d, int slot)
{
    const bool thaum = d == PathDiscipline::Thaumaturgy;
    const int step = thaum ? 2610 : 2520;
    return { 90 + (slot % 3) * step, 90 + (slot / 3) * 1560, step - 90 };
}

} // namespace

// Sets up the frame and the state but no controls. The level vectors get their size here, so
// levels can be set and read before the window is first shown.
DisciplineWindow::DisciplineWindow(
    Program &program, PathDiscipline d, const QString &title, const QStringList &headings, int widthTwips)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , P(program)
    , m_discipline(d)
    , m_widthTwips(widthTwips)
    , m_headings(headings)
{
    setWindowTitle(title);
    setModal(true);
    setFixedSize(twips(widthTwips), twips(kHeightTwips));
    setBackColor(this, kBlack);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    m_levels.assign(size_t(layout().paths), 0);
    m_levelTexts.assign(size_t(layout().paths), QString());
    // The picture is painted from the appearance, so a new one needs only a new paint.
    connect(&P.appearance(), &AppearanceState::backgroundChanged, this, [this] { update(); });
}

void DisciplineWindow::buildControls()
{
    makeControls();
    // The levels with the powers they show and the rituals listed, then the colours given so far.
    for (int p = 0; p < layout().paths; ++p) {
        {
            // Unblocked, setting the text would run Text1_Change and rebuild the action list for a
            // level that has not changed.
            const QSignalBlocker quiet(Text1[size_t(p)]);
            Text1[size_t(p)]->setText(m_levelTexts[size_t(p)]);
        }
        // Filling without blanking is enough, as makeControls has just left the labels empty.
        fillPowers(p, m_levels[size_t(p)]);
    }
    drawRituals();
    const AppearanceState &look = P.appearance();
    look.forEachColor([this](int index, qint32 color) { giveColor(index, color); });
    connect(&look, &AppearanceState::colorChanged, this, [this](int index, qint32 color) { giveColor(index, color); });
}

// exec and show both come through here, so the controls exist before the dialog appears.
void DisciplineWindow::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void DisciplineWindow::makeControls()
{
    const QStringList &headings = m_headings;
    const PathLayout &l = layout();
    const qint32 highlight = kDesignColors[1];
    for (int p = 0; p < l.paths; ++p) {
        const Slot s = slotOf(m_discipline, p);
        auto *box = new QLineEdit(this);
        makeTextBox(box);
        setTwipsGeometry(box, s.left, s.top, 285, 285);
        box->setAlignment(Qt::AlignCenter);
        // The menu's paste, dropped text and input methods would each change the box without
        // passing through Text1_KeyPress.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        setBackColor(box, kLevelBoxGrey);
        setForeColor(box, kBlack);
        Text1.push_back(box);
        ControlEvents::on(box).keyPress = [this, p](int &key) { Text1_KeyPress(p, key); };
        connect(box, &QLineEdit::textChanged, this, [this, p] { Text1_Change(p); });

        auto *heading = new QLabel(p < headings.size() ? headings[p] : QString(), this);
        setTwipsGeometry(heading, s.left + 345, s.top, s.width - 345, 390);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBold(heading, true);
        setForeColor(heading, kWhite);
        heading->setToolTip(kClickToRoll);
        // Path headings take the slots from 0 up; Thaumaturgy's five fill 0 to 4, right below
        // RitualsCaption.
        Label1[size_t(p)] = heading;

        for (int k = 0; k < kPathLevels; ++k) {
            auto *power = new QLabel(this);
            power->setTextFormat(Qt::PlainText);
            setTwipsGeometry(power, s.left + 90, s.top + 420 + k * 210, s.width - 90, 210);
            setForeColor(power, highlight);
            // Both parts count from 0: path 2 with k = 3 is label 13, which shows that path's
            // level 4 power.
            const int index = p * kPathLevels + k;
            ControlEvents::Handlers &h = ControlEvents::on(power);
            h.mouseDown = [this, index](int, int, int, int) { Label2_MouseDown(index); };
            h.mouseUp = [this, index](int, int, int, int) { Label2_MouseUp(index); };
            Label2.push_back(power);
        }
    }

    const Slot r = slotOf(m_discipline, m_discipline == PathDiscipline::Thaumaturgy ? 5 : 3);
    auto *rituals = new QLabel(QStringLiteral("Rituals"), this);
    setTwipsGeometry(rituals, r.left, r.top, r.width, 255);
    setBold(rituals, true);
    setForeColor(rituals, kWhite);
    rituals->setToolTip(kClickToRoll);
    Label1[RitualsCaption] = rituals;
    List1 = new QListWidget(this);
    setTwipsGeometry(List1, r.left, r.top + 285, r.width, 1140);
    setForeColor(List1, highlight);
    setBackColor(List1, kDesignColors[2]);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // A click on the entry already current changes no row, yet it has to bring back an info text
    // that a held power has since replaced and cleared. A click on another entry runs the handler
    // twice with the same result.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    auto *info = new QLabel(this);
    info->setTextFormat(Qt::PlainText);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setToolTip(kClickToRoll);
    setForeColor(info, highlight);
    const int width = m_widthTwips;
    // Thaumaturgy's text lies below both rows and ends 1500 short of the right edge, which leaves
    // room for the OK button (1320 with its margin). Necromancy's stands right of the rituals,
    // from 90 + 2430 + 180 = 2700, and ends at 4500, above the button's top at 4620.
    if (m_discipline == PathDiscipline::Thaumaturgy)
        setTwipsGeometry(info, 90, 3210, width - 90 - 1500, kHeightTwips - 3210 - 90);
    else
        setTwipsGeometry(
            info, r.left + r.width + 90 + 90, r.top, width - (r.left + r.width + 180) - 90, kHeightTwips - r.top - 600);
    Label1[InfoLabel] = info;

    cmdTOK = new QPushButton(QStringLiteral("OK"), this);
    setTwipsGeometry(cmdTOK, width - 90 - 1230, kHeightTwips - 90 - 390, 1230, 390);
    // An auto-default button would be pressed by Enter in a level box and close the window.
    cmdTOK->setAutoDefault(false);
    // The button keeps the desktop's look rather than the window's black.
    QPalette desktop = QApplication::palette(cmdTOK);
    // Marks each palette entry as set on the button itself; entries left unmarked would be taken
    // from the window's palette.
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    cmdTOK->setPalette(desktop);
    connect(cmdTOK, &QPushButton::clicked, this, [this] { cmdTOK_Click(); });

    // Load: the power labels start blank; the window's data file is read by the window itself.
    for (QLabel *power : Label2)
        power->clear();
}

// A view into the program's own table, not a copy: what readTable writes through it is seen by the
// action list too.
std::span<PathTableRow> DisciplineWindow::table() const
{
    if (m_discipline == PathDiscipline::Thaumaturgy)
        return P.M.ThaumTable;
    return P.M.NecroTable;
}

void DisciplineWindow::readTable(const QString &fileName)
{
    readPathFile(programFile(fileName), table());
}

void DisciplineWindow::cmdTOK_Click()
{
    // Hidden first, with the waiting events handled, so the focus moves when the modal window is
    // gone.
    hide();
    DoEvents();
    P.main().roller.cmbAct->setFocus(Qt::OtherFocusReason);
}

void DisciplineWindow::reject()
{
    cmdTOK_Click();
}

void DisciplineWindow::blankPowers(int path)
{
    for (int k = 0; k < kPathLevels; ++k)
        Label2[size_t(path * kPathLevels + k)]->clear();
}

// Writes the labels of levels 1 to level and leaves the higher ones alone, so a lowered level
// needs blankPowers first. Table rows run one ahead of labels: path 1 at level 2 puts rows 6 and 7
// into labels 5 and 6. The level must not exceed kPathLevels, or the next path's labels would be
// overwritten.
void DisciplineWindow::fillPowers(int path, int level)
{
    const std::span<PathTableRow> rows = table();
    for (int k = 1; k <= level; ++k)
        Label2[size_t(path * kPathLevels + k - 1)]->setText(rows[size_t(path * kPathLevels + k)].field[1]);
}

void DisciplineWindow::listRituals()
{
    m_ritualRows = listedRitualRows(m_discipline, table(), m_levelTexts[kPrimaryPath]);
}

void DisciplineWindow::drawPowers(int path)
{
    blankPowers(path);
    fillPowers(path, m_levels[size_t(path)]);
}

void DisciplineWindow::drawRituals()
{
    // Clearing and refilling can change the current row, which would otherwise run List1_Click.
    const QSignalBlocker quiet(List1);
    List1->clear();
    const std::span<PathTableRow> rows = table();
    for (int r : m_ritualRows) {
        auto *item = new QListWidgetItem(rows[size_t(r)].field[1]);
        // The row travels with the entry, so a click finds its ritual without searching by name.
        item->setData(Qt::UserRole, r);
        List1->addItem(item);
    }
}

void DisciplineWindow::Text1_Change(int index)
{
    if (index < 0 || index >= layout().paths)
        return;
    m_levelTexts[size_t(index)] = Text1[size_t(index)]->text();
    levelChanged(index);
}

void DisciplineWindow::Text1_KeyPress(int index, int &keyAscii)
{
    if (index < 0 || index >= layout().paths)
        return;
    // The key's character becomes the box's whole text (its change handler shows the level); one
    // that is no level empties the box again.
    QLineEdit *box = Text1[size_t(index)];
    // A new text runs Text1_Change at once, so the level is already up to date in the next lines.
    // Typing the same key again changes no text and skips that handler; the drawing below still
    // takes place.
    box->setText(QString(QChar(char16_t(keyAscii))));
    drawPowers(index);
    if (m_levels[size_t(index)] <= 0)
        box->clear();
    // The character is already in the box, so the key is not left to be entered again.
    keyAscii = 0;
    // The rituals of the primary level are listed afresh, whichever path took the key.
    listRituals();
    drawRituals();
}

void DisciplineWindow::Label2_MouseDown(int index)
{
    if (index < 0 || index >= int(Label2.size()))
        return;
    QLabel *power = Label2[size_t(index)];
    // A label is blank when its level is not reached or its table row has no name; neither has an
    // info text to show.
    if (trimBlanks(power->text()).isEmpty())
        return;
    const int row = powerRowOfLabel(index);
    Label1[InfoLabel]->setText(crLfToLf(powerInfoText(m_discipline, table()[size_t(row)])));
    setForeColor(power, kRed);
}

void DisciplineWindow::Label2_MouseUp(int index)
{
    if (index < 0 || index >= int(Label2.size()))
        return;
    // The colour is looked up again because the label was painted red while held and the
    // appearance may have its own highlight.
    setForeColor(Label2[size_t(index)], highlightColor());
    Label1[InfoLabel]->clear();
}

void DisciplineWindow::List1_Click()
{
    const QListWidgetItem *item = List1->currentItem();
    if (!item)
        return;
    bool isRow = false;
    const int row = item->data(Qt::UserRole).toInt(&isRow);
    const std::span<PathTableRow> rows = table();
    // An item without a row number, or with one outside the ritual rows or the table, is ignored
    // before the table is read.
    if (!isRow || !layout().isRitualRow(row) || row >= int(rows.size()))
        return;
    if (trimBlanks(rows[size_t(row)].field[1]).isEmpty())
        return;
    Label1[InfoLabel]->setText(crLfToLf(ritualInfoText(m_discipline, rows, row)));
}

QString DisciplineWindow::levelText(int path) const
{
    if (path < 0 || path >= layout().paths)
        return QString();
    return m_levelTexts[size_t(path)];
}

void DisciplineWindow::setLevelText(int path, const QString &text)
{
    if (path < 0 || path >= layout().paths)
        return;
    const QString kept = text.left(kLevelBoxLength);
    // An unchanged text stops here, so it costs no rebuild of the action list.
    if (kept == m_levelTexts[size_t(path)])
        return;
    m_levelTexts[size_t(path)] = kept;
    if (built()) {
        // With the signal let through, Text1_Change would run levelChanged a second time for the
        // same text.
        const QSignalBlocker quiet(Text1[size_t(path)]);
        Text1[size_t(path)]->setText(kept);
    }
    levelChanged(path);
}

void DisciplineWindow::levelChanged(int path)
{
    m_levels[size_t(path)] = qint16(pathLevel(m_levelTexts[size_t(path)]));
    if (path == kPrimaryPath)
        listRituals();
    if (built()) {
        drawPowers(path);
        if (path == kPrimaryPath)
            drawRituals();
    }
    // Last, because the rebuild asks this window for shownPowers and needs the new level and
    // rituals. It runs for an unbuilt window as well.
    LoadActions(P);
}

void DisciplineWindow::blankLevels()
{
    for (int p = 0; p < layout().paths; ++p)
        setLevelText(p, QString());
    // A primary level that was already empty returned early from setLevelText without relisting,
    // so the rows are emptied here in any case.
    m_ritualRows.clear();
    if (!built())
        return;
    for (QLabel *power : Label2)
        power->clear();
    Label1[InfoLabel]->clear();
    drawRituals();
}

ShownPowers DisciplineWindow::shownPowers() const
{
    // What the power labels show: path p's rows 1 to its level, those with a name; and the rituals
    // the list holds.
    ShownPowers shown;
    // Works from the state and the table, not the labels, so a window never shown gives its rows
    // too. Path 2 at level 3 covers rows 11, 12 and 13; if row 12 has no name, 11 and 13 are
    // returned.
    const std::span<const PathTableRow> rows = table();
    for (int p = 0; p < layout().paths; ++p)
        for (int k = 1; k <= m_levels[size_t(p)]; ++k) {
            const int row = p * kPathLevels + k;
            if (!trimBlanks(rows[size_t(row)].field[1]).isEmpty())
                shown.powerRows.push_back(row);
        }
    shown.ritualRows = m_ritualRows;
    return shown;
}

qint32 DisciplineWindow::highlightColor() const
{
    // The design colour stands in until a highlight colour has been read.
    return P.M.ColorRead[1] ? P.M.ColorTable[1] : kDesignColors[1];
}

// Needs the controls, so buildControls makes them before it passes on any colour. Indexes other
// than 1 and 2, the text colour 0 among them, change nothing here.
void DisciplineWindow::giveColor(int index, qint32 color)
{
    if (index == 1) {
        setForeColor(Label1[InfoLabel], color);
        setForeColor(List1, color);
        for (QLabel *power : Label2)
            setForeColor(power, color);
    } else if (index == 2) {
        setBackColor(List1, color);
    }
}

void DisciplineWindow::paintEvent(QPaintEvent *e)
{
    // The black background comes first and the picture over it, from the top left corner at its
    // own size; without a picture the window stays black.
    QDialog::paintEvent(e);
    const QPixmap &background = P.appearance().background();
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

} // namespace vantry
