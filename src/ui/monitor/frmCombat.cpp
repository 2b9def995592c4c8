/*
 * Builds and runs the Monitor window: a grid with one row per recorded character, a text box for
 * the latest roll or the roll history, and a stats panel that covers the window when opened. The
 * constructor sets up only the bare window; buildControls makes the controls, and showing the
 * window or scanning the clipboard for rolls asks for that first. Roll codes from the clipboard go
 * through the ViewGrid adapter into the grid and into Rows, which holds the values of each row
 * that the stats panel reads back. Grid and Rows share row numbers, so both are changed together
 * by the same call. Two flags, Clearing and m_quiet, stop code that moves the current cell from
 * being taken for the user's choice.
 */
#include "ui/monitor/frmCombat.h"

#include "core/monitor/RollLog.h"
#include "core/text/LineEnds.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"
#include "ui/app/AppearanceState.h"
#include "ui/app/Program.h"
#include "ui/app/frmHelp.h"
#include "ui/monitor/frmHist.h"
#include "ui/platform/Colors.h"
#include "ui/platform/ControlEvents.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/GridView.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vantry {

namespace {

constexpr int kWidthTwips = 8172;
constexpr int kHeightTwips = 4404;
constexpr int kGridLeft = 480;
constexpr int kGridTop = 60;
// The grid takes what is left of the width with a margin of 45 on the right: 8172 - 480 - 45 =
// 7647 twips. The "Clear" buttons use 45 to 465, which leaves 15 twips before the grid starts at
// 480.
constexpr int kGridWidth = kWidthTwips - kGridLeft - 45;
constexpr int kClearLeft = 45;
constexpr int kClearWidth = 420;

// The reader and the removal work on the window's grid cell by cell: a reload touches only the
// cells of its row. The window keeps its handlers quiet meanwhile.
class ViewGrid : public MonitorGrid
{
public:
    // Keeps a reference to the grid's model and owns nothing, so an adapter is made on the stack
    // for one operation and must not outlive the grid.
    explicit ViewGrid(GridView &grid)
        : m_grid(grid.grid())
    {
    }
    int rows() const override { return m_grid.Rows(); }
    void setRows(int rows) override { m_grid.setRows(rows); }
    // The new row goes below the last one; with 3 rows, heading included, it gets index 3.
    void addRow() override { m_grid.setRows(m_grid.Rows() + 1); }
    QString text(int row, int col) const override { return m_grid.TextMatrix(row, col); }
    void setText(int row, int col, const QString &text) override { m_grid.setTextMatrix(row, col, text); }
    qint32 backColor(int row, int col) const override { return m_grid.cellBackColorAt(row, col); }
    void setBackColor(int row, int col, qint32 color) override { m_grid.setCellBackColorAt(row, col, color); }

private:
    GridModel &m_grid;
};

// A window's own back colour: its controls keep theirs.
void setWindowBackColor(QWidget *w, qint32 value)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColor(value));
    w->setPalette(p);
    // Without this a child widget such as Frame1 would not paint its Window colour, and what lies
    // behind it would show through.
    w->setAutoFillBackground(true);
}

// A text box shows the program's CR LF line breaks as its own.
void setBoxText(QPlainTextEdit *box, const QString &text)
{
    box->setPlainText(crLfToLf(text));
}

// The position in this list is the trait number (Strength 0 to Wits 8), and the abilities below
// continue from 9. The stats panel fills its boxes by that number, so reordering a list would put
// captions beside the wrong values.
const char *const kAttributeCaptions[9] = { "Strength", "Dexterity", "Stamina", "Charisma", "Manipulation",
    "Appearance", "Perception", "Intelligence", "Wits" };
const char *const kAbilityCaptions[30]
    = { "Alert", "Athletics", "Brawl", "Dodge", "Empathy", "Expressin", "Intim", "Leader", "Street", "Subter", "Ken",
          "Crafts", "Drive", "Etiquette", "FireArms", "Melee", "Perform", "Security", "Stealth", "Survival", "Academ",
          "Comp", "Finance", "Investgt", "Law", "Linguist", "Medicine", "Occult", "Politics", "Science" };

// The caption label of trait i (0..38): the indexes 31 and 32 are not used, so the captions of
// traits 31..38 are labels 33..40; the headings are 41 and 42.
int captionLabel(int trait)
{
    return trait < 31 ? trait : trait + 2;
}
constexpr int kAttributesHeading = 41;
constexpr int kAbilitiesHeading = 42;

} // namespace

// The window hints leave a title bar without a close button. The size is set here already because
// buildControls measures the window when it scales the background and lays out the controls.
frmCombat::frmCombat(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , P(program)
{
    setObjectName(QStringLiteral("frmCombat"));
    setWindowTitle(QStringLiteral("Monitor"));
    setModal(false);
    resize(twips(kWidthTwips), twips(kHeightTwips));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowBackColor(this, kBlack);
}

// The order matters. placeClearButtons measures the grid and places the text box and buttons, so
// these must exist before it; giveColor reaches into the stats panel, so the panel comes before
// the colours. The appearance signals are connected last, when everything they change has been
// made.
void frmCombat::buildControls()
{
    const AppearanceState &look = P.appearance();
    // A picture given before is scaled to the window now.
    if (!look.background().isNull())
        giveBackground(look.background());
    buildGrid();

    lbl[kLastRollCaption] = new QLabel(QStringLiteral("Last Roll:"), this);
    lbl[kLastRollCaption]->setObjectName(QStringLiteral("lbl3"));
    setForeColor(lbl[kLastRollCaption], kWhite);
    setBold(lbl[kLastRollCaption], true);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true);
    Text2->setFont(designFont(QStringLiteral("MS Sans Serif"), 8));

    cmdHist = new QPushButton(QStringLiteral("View your Roll History"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdPste = new QPushButton(QStringLiteral("Scan Clipboard for &Rolls"), this);
    cmdPste->hide();
    connect(cmdHist, &QPushButton::clicked, this, [this] { cmdHist_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    for (int i = 0; i < int(cmdD.size()); ++i) {
        cmdD[size_t(i)] = new QPushButton(QStringLiteral("Clear"), this);
        cmdD[size_t(i)]->setObjectName(QStringLiteral("cmdD%1").arg(i));
        cmdD[size_t(i)]->setFont(designFont(QStringLiteral("MS Sans Serif"), 6.5));
        // Tab focus only: a click on "Clear" does not take the focus by itself, and cmdD_Click
        // hands it to the grid.
        cmdD[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        connect(cmdD[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdD_Click(i); });
    }
    placeClearButtons();

    buildStatsPanel();

    // Form_Load: the grid's layout; the panel at 0, 0 and its picture at -1, -1. The caption keeps
    // its "Last Roll:" while the grid's current cell settles.
    m_quiet = true;
    Cleargrd();
    m_quiet = false;
    Frame1->move(0, 0);
    Image1->move(-1, -1);

    Image1->setPixmap(look.background());
    // Colours stored before the controls existed are applied once here; the connection below
    // brings the later changes.
    look.forEachColor([this](int index, qint32 color) { giveColor(index, color); });
    connect(&look, &AppearanceState::colorChanged, this, [this](int index, qint32 color) { giveColor(index, color); });
    connect(&look, &AppearanceState::backgroundChanged, this, [this](const QPixmap &picture) {
        giveBackground(picture);
        Image1->setPixmap(picture);
    });
}

frmCombat::~frmCombat() = default;

void frmCombat::buildGrid()
{
    Grd = new GridView(this);
    Grd->setObjectName(QStringLiteral("Grd"));
    Grd->setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    Grd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grd->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The headings take the look of the weapons grids' design, so the stored highlight colour that
    // they are written in reads on them.
    Grd->setBackColorFixed(0x404040);
    Grd->setForeColorFixed(0x80CEF0);
    connect(Grd, &GridView::Click, this, [this] { Grd_Click(); });
    connect(Grd, &GridView::EnterCell, this, [this] { Grd_EnterCell(); });
    connect(Grd, &GridView::DblClick, this, [this] { Grd_DblClick(); });
    connect(Grd, &GridView::MouseDown, this, [this](int b, int s, int x, int y) { Grd_MouseDown(b, s, x, y); });
}

// The grid shows eight character rows; the "Clear" buttons stand beside them, one a row.
void frmCombat::placeClearButtons()
{
    // All heights come from the grid's real row height in pixels, not from twips, so each button
    // lines up with its row whatever the font. The heading is made at least as high as a row.
    const int rowHeight = Grd->verticalHeader()->defaultSectionSize();
    const int headerHeight = std::max(Grd->horizontalHeader()->sizeHint().height(), rowHeight);
    Grd->horizontalHeader()->setFixedHeight(headerHeight);
    const int frame = Grd->frameWidth();
    // The horizontal scroll bar is always shown, so its height is always counted and eight rows
    // stay visible. With rows and heading of 20 pixels, a bar of 17 and a frame of 1, the grid is
    // 20 + 160 + 17 + 2 = 199 high, and button 2 starts 1 + 20 + 40 = 61 below the grid's top.
    const int gridHeight = headerHeight + 8 * rowHeight + Grd->horizontalScrollBar()->sizeHint().height() + 2 * frame;
    Grd->setGeometry(twips(kGridLeft), twips(kGridTop), twips(kGridWidth), gridHeight);
    for (int i = 0; i < int(cmdD.size()); ++i)
        cmdD[size_t(i)]->setGeometry(
            twips(kClearLeft), Grd->y() + frame + headerHeight + i * rowHeight, twips(kClearWidth), rowHeight);

    // QRect::bottom() is the last row of pixels inside the grid, hence the + 1.
    const int below = Grd->geometry().bottom() + 1 + twips(45);
    lbl[kLastRollCaption]->setGeometry(twips(kGridLeft), below, twips(kGridWidth), twips(240));
    const int buttonsTop = height() - twips(60 + 330);
    const int textTop = below + twips(240);
    // The text box fills the space between the caption and the bottom buttons. Tall rows can use
    // that space up, so its height never goes below 30 pixels.
    Text2->setGeometry(twips(kGridLeft), textTop, twips(kGridWidth), std::max(buttonsTop - twips(60) - textTop, 30));
    cmdHist->setGeometry(twips(kGridLeft), buttonsTop, twips(2400), twips(330));
    cmdHelp->setGeometry(twips(kGridLeft + kGridWidth - 1200), buttonsTop, twips(1200), twips(330));
}

void frmCombat::buildStatsPanel()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 0, width(), height());
    setWindowBackColor(Frame1, kBlack);
    Frame1->hide();

    // Created before the panel's other children, so they are stacked above the picture. It reaches
    // one pixel past the frame on every side, and the frame clips it.
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(-1, -1, Frame1->width() + 2, Frame1->height() + 2);

    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    setForeColor(Label2, 0x00FFFF);
    setTwipsGeometry(Label2, 150, 45, 4000, 390);

    Label3 = new QLabel(Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(designFont(QStringLiteral("MS Sans Serif"), 8, true));
    setForeColor(Label3, kWhite);
    setTwipsGeometry(Label3, 4050, 120, 3150, 270);

    cmdOOK = new QPushButton(QStringLiteral("OK"), Frame1);
    cmdOOK->setObjectName(QStringLiteral("cmdOOK"));
    setTwipsGeometry(cmdOOK, 7200, 75, 780, 330);
    connect(cmdOOK, &QPushButton::clicked, this, [this] { cmdOOK_Click(); });

    const QFont captionFont = designFont(QStringLiteral("MS Sans Serif"), 7.5);
    const QFont boxFont = designFont(QStringLiteral("MS Sans Serif"), 7.5, true);
    // Each label is also stored in Label1, which is how giveColor finds it to recolour it.
    auto heading = [&](int index, const QString &text, double top) {
        auto *l = new QLabel(text, Frame1);
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        l->setFont(designFont(QStringLiteral("MS Sans Serif"), 8, true));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setForeColor(l, kWhite);
        setTwipsGeometry(l, 150, top, 7830, 225);
        Label1[size_t(index)] = l;
    };
    // Three columns of a caption and its box; rows 210 twips apart.
    constexpr double columnLeft[3] = { 150, 2790, 5430 };
    constexpr double captionWidth = 1560, boxLeft = 1620, boxWidth = 450, rowStep = 210, boxHeight = 200;
    // Puts the box of one trait, with its caption if it has one, into a column at the given
    // height. The box is stored in Txt under the trait number, the index Grd_MouseDown fills it
    // by.
    auto place = [&](int trait, const char *caption, int column, double top) {
        const double left = columnLeft[column];
        if (caption) {
            auto *l = new QLabel(QString::fromLatin1(caption), Frame1);
            l->setObjectName(QStringLiteral("Label1_%1").arg(captionLabel(trait)));
            l->setFont(captionFont);
            setForeColor(l, kWhite);
            setTwipsGeometry(l, left, top, captionWidth, boxHeight);
            Label1[size_t(captionLabel(trait))] = l;
        }
        auto *box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Txt%1").arg(trait));
        box->setFont(boxFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFrame(false);
        box->setReadOnly(true);
        box->setTextMargins(0, 0, 2, 0);
        setTwipsGeometry(box, left + boxLeft, top, boxWidth, boxHeight);
        // The boxes are for display only: one that gets the focus passes it on to the OK button.
        ControlEvents::on(box).gotFocus = [this, trait] { Txt_GotFocus(trait); };
        Txt[size_t(trait)] = box;
    };

    heading(kAttributesHeading, QStringLiteral("_____ Attributes _____"), 450);
    // Attributes run down each column, three to a column: Manipulation is trait 4, so column 4 / 3
    // = 1 and top 690 + 1 * 210 = 900.
    for (int t = 0; t < 9; ++t)
        place(t, kAttributeCaptions[t], t / 3, 690 + (t % 3) * rowStep);
    heading(kAbilitiesHeading, QStringLiteral("_____ Abilities _____"), 1350);
    // Ten abilities to a column: FireArms is entry 14, so it is trait 23, in column 1 at 1590 + 4
    // * 210 = 2430.
    for (int a = 0; a < 30; ++a)
        place(9 + a, kAbilityCaptions[a], a / 10, 1590 + (a % 10) * rowStep);
    // Traits 39 to 44 have no caption, only a box: two rows of three below the abilities, at 3735
    // and 3945 twips.
    for (int c = 0; c < 6; ++c)
        place(39 + c, nullptr, c % 3, 1590 + 10 * rowStep + 45 + (c / 3) * rowStep);
}

void frmCombat::giveBackground(const QPixmap &picture)
{
    QPalette pal = palette();
    // The picture is stretched to the window's present size without keeping its proportions. No
    // picture gives plain black.
    pal.setBrush(QPalette::Window, picture.isNull() ? QBrush(vbColor(kBlack)) : QBrush(picture.scaled(size())));
    setPalette(pal);
}

// Index 0 colours the labels and the grid's text, index 1 the grid's headings; any other index
// changes nothing here. Text2 is set by both, so it shows whichever colour was given last.
void frmCombat::giveColor(int index, qint32 color)
{
    if (index == 0) {
        setForeColor(Label2, color);
        setForeColor(Text2, color);
        setForeColor(lbl[kLastRollCaption], color);
        setForeColor(Label3, color);
        // Label1 has gaps, as captionLabel skips indexes 31 and 32, so empty places are passed
        // over.
        for (QLabel *label : Label1)
            if (label)
                setForeColor(label, color);
        Grd->setForeColor(color);
    } else if (index == 1) {
        Grd->setForeColorFixed(color);
        setForeColor(Text2, color);
    }
}

// Leaves the grid with two rows: the headings in row 0 and one empty character row. The heading
// row becomes fixed only at the end, once a row stands below it. Rows is not touched here, and the
// caller sets m_quiet so that the cell moves do not reach Grd_EnterCell.
void frmCombat::Cleargrd()
{
    Grd->Clear();
    Grd->setCols(kMonitorCols);
    Grd->setRows(1);
    Grd->setFixedRows(0);
    Grd->setFixedCols(1);
    for (int c = 0; c < kMonitorCols; ++c)
        Grd->setColWidth(c, kMonitorColWidths[size_t(c)]);
    for (int c = 0; c <= 8; ++c) {
        if (c != kColHealthColor)
            Grd->setTextMatrix(0, c, kMonitorHeaders[size_t(c)]);
    }
    Grd->AddItem(QString());
    Grd->setFixedRows(1);
}

// Reads roll codes from the clipboard into the grid. It can run before the Monitor was ever shown,
// hence build() first. The current row is remembered because the reader may move it.
void frmCombat::DropRolls()
{
    build();
    const int remembered = Grd->Row();
    Grd->setRedraw(false);
    const QString text = clipboard().text();
    ViewGrid grid(*Grd);
    m_quiet = true;
    dropRollCodes(grid, Rows, text, programFolder(), [this](int number, const QString &description) {
        MsgBox(QStringLiteral("Error Number ") + QString::number(number) + QStringLiteral("  ") + description, vbOKOnly,
            QString(), this);
    });
    // Lifted before the cell is put back, so that an EnterCell raised by the move is handled and
    // the text box shows the remembered row with its new latest roll.
    m_quiet = false;
    Grd->setRow(remembered);
    Grd->setCol(1);
    Grd->setRedraw(true);
}

void frmCombat::OpponentStat(int row, const QString &text)
{
    ViewGrid grid(*Grd);
    // The qualified name is needed: inside the class, OpponentStat alone finds this two-argument
    // method and hides the namespace function that does the work. Unlike DropRolls this does not
    // call build(), so the grid must exist already.
    vantry::OpponentStat(grid, Rows, row, text);
}

void frmCombat::ShowRollLog(int row)
{
    const std::optional<QString> log = readRollLog(rollLogPath(programFolder(), row));
    // With no log to read for the row, the text box keeps what it shows.
    if (!log)
        return;
    setBoxText(Text2, *log);
}

// Shows the latest roll of the current row, but only from the character column. The caption is
// emptied first, so a row without a name does not keep the caption of the row before.
void frmCombat::Grd_Click()
{
    if (Grd->Col() != kColCharacter)
        return;
    const int row = Grd->Row();
    const QString character = Grd->TextMatrix(row, kColCharacter);
    lbl[kLastRollCaption]->setText(QString());
    const QString name = trimBlanks(character);
    if (!name.isEmpty())
        lbl[kLastRollCaption]->setText(QStringLiteral("Latest roll for ") + name);
    setBoxText(Text2, character + QStringLiteral("\r\n") + Grd->TextMatrix(row, kColLatestRoll));
}

void frmCombat::Grd_EnterCell()
{
    // Moving to a cell by hand acts like a click on it. During a removal, a clipboard scan or the
    // first build the moves come from code, and following them would overwrite the caption and the
    // text box.
    if (Clearing == 1 || m_quiet)
        return;
    Grd_Click();
}

void frmCombat::Grd_DblClick()
{
    setHourglassPointer();
    const int row = Grd->Row();
    lbl[kLastRollCaption]->setText(
        QStringLiteral("History of Rolls for ") + trimBlanks(Grd->TextMatrix(row, kColCharacter)));
    ShowRollLog(row);
    Text2->setFocus();
    setNormalPointer();
}

// Opens the stats panel from a coloured cell of the score column. The mouse arguments are ignored:
// the cell is the grid's current one, so this relies on the grid having moved there before it
// signals.
void frmCombat::Grd_MouseDown(int, int, int, int)
{
    if (Grd->Col() != kColScoreBand || Grd->CellBackColor() == 0)
        return;
    const int row = Grd->Row();
    // Emptied first, because the loop below writes only values above 0; otherwise numbers of the
    // row shown before would stay.
    for (QLineEdit *box : Txt)
        box->clear();
    const MonitorRowValues &values = Rows.value(row);
    const QStringView traits = values.RowTraits;
    if (!traits.isEmpty()) {
        for (int i = 0; i < int(Txt.size()); ++i) {
            // RowTraits holds two characters per trait, so trait 2 is read from positions 4 and 5,
            // and "03" there gives 3. A string shorter than the 45 boxes need leaves the remaining
            // ones blank.
            const double n = val(traits.mid(2 * i, 2));
            if (n > 0)
                Txt[size_t(i)]->setText(plainNumber(qint64(roundHalfEven(n))));
        }
    }
    const QString character = Grd->TextMatrix(row, kColCharacter);
    if (character.isEmpty())
        return;
    const qsizetype comma = character.indexOf(QLatin1Char(','));
    // Only the part before the first comma is the name: "Mara, 8" gives "Mara's Stats". Without a
    // comma the whole text is used.
    Label2->setText((comma < 0 ? character : character.left(comma)) + QStringLiteral("'s Stats"));
    Label3->setText(QStringLiteral("    Score: ") + QString::number(double(values.RowRatio), 'f', 2)
        + QStringLiteral("    (Total Pts:  ") + plainNumber(values.RowScore[2]) + QStringLiteral(" ) "));
    Frame1->show();
    Frame1->raise();
    cmdOOK->setFocus();
}

void frmCombat::cmdOOK_Click()
{
    Frame1->hide();
    // Moves the current cell off the score column, back to the one whose rows Grd_Click shows.
    Grd->setCol(kColCharacter);
    Grd->setFocus();
}

void frmCombat::Txt_GotFocus(int)
{
    cmdOOK->setFocus();
}

void frmCombat::cmdD_Click(int index)
{
    Clearing = 1;
    // The buttons stand still while the grid scrolls, so the row is counted from the top visible
    // one: with row 4 at the top, button 2 removes row 6.
    const int r = Grd->TopRow() + index;
    Grd->setRedraw(false);
    ViewGrid grid(*Grd);
    removeMonitorRow(grid, Rows, r, programFolder());
    Text2->clear();
    Grd->setCol(kColCharacter);
    Grd->setRedraw(true);
    Grd->setFocus();
    // Reset last: had it been 0 while the column was set above, Grd_EnterCell could have filled
    // the text box again just after it was cleared.
    Clearing = 0;
}

QString frmCombat::helpText()
{
    return QStringLiteral("View Stats\r\n"
                          "To view the Selected character's attributes, click on the colored box labelled 'ST'\r\n"
                          "\r\n"
                          "View Roll History:\r\n"
                          "To view the Roll History for a particular row, "
                          "DoubleClick on the row, and the history for that "
                          "row will appear in the lower window.  To return to "
                          "the Latest Roll, click on the row again.\r\n"
                          "\r\n"
                          "To close the Monitor, click on the Monitor button again.");
}

void frmCombat::cmdHelp_Click()
{
    frmHelp &help = P.help();
    help.setHelp(QStringLiteral("Monitor Help"), helpText());
    // Centres the help on the Monitor: with the Monitor's centre at (500, 400) and a help window
    // of 300 by 200, whose own centre is (149, 99), it goes to (351, 301). A hidden Monitor gives
    // no useful place, so the help then stays where it is.
    if (isVisible())
        help.move(frameGeometry().center() - help.rect().center());
    help.exec();
}

void frmCombat::cmdHist_Click()
{
    frmHist &hist = P.hist();
    hist.exec();
    // Closed in any way, the window is gone: the next opening reads the history afresh.
    P.unloadHist();
}

// Qt's show(), hide() and exec() all pass through here, so the controls are built before the first
// showing. Hiding builds nothing, which keeps it cheap for a Monitor that was never opened.
void frmCombat::setVisible(bool visible)
{
    if (visible)
        build();
    QDialog::setVisible(visible);
}

// QDialog calls this for the Escape key; doing nothing keeps the Monitor open.
void frmCombat::reject() { }

void frmCombat::closeEvent(QCloseEvent *event)
{
    // The close is refused and the window only hidden, so the grid and its rolls are still there
    // at the next showing. QDialog's own handler would go through reject(), which does nothing
    // here, and the window would stay visible.
    event->ignore();
    hide();
}

} // namespace vantry
