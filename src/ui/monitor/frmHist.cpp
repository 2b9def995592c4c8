/*
 * Fills a grid with the recorded rolls and lets a double-click send one of them back through the
 * clipboard to the Monitor. The constructor does all the preparation in order: controls,
 * background, colours, grid layout, then the records. After that the grid's cells are the window's
 * only copy of the history, and the handlers read the current row back from them, hidden columns
 * included. Closing by button or by Escape takes one path, which ends the dialog, unloads it and
 * moves the focus to the Monitor's grid.
 */
#include "ui/monitor/frmHist.h"

#include "core/monitor/RollHistReader.h"
#include "core/roller/RollHistory.h"
#include "core/text/LineEnds.h"
#include "ui/app/Program.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/GridView.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/roller/RollerColours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace vantry {

namespace {

// In twips. The width is the grid's 6672 plus a margin of 120 on each side: 120 + 6672 + 120 =
// 6912.
constexpr int kWidthTwips = 6912;
constexpr int kHeightTwips = 4548;
constexpr int kHistCols = 7;
// Zero width hides columns 3, 4 and 6, while their text can still be read through TextMatrix; the
// double-click and the sort depend on that.
constexpr int kColWidths[kHistCols] = { 400, 2000, 3000, 0, 0, 8000, 0 };
const char *const kHeaders[kHistCols] = { "Roll", "DateTime", "Character", "", "", "Roll Results", "" };
// Red sits in the low byte, so vbColor turns 0x0000FF into red 255, green 0, blue 0.
constexpr qint32 kRed = 0x0000FF;

// Perceived brightness of a colour, 0..255.
int brightness(const QColor &c)
{
    // The weights add up to 1000, so white gives 255. Pure red gives 76, which counts as dark
    // against the limit of 96 used below; pure green gives 149 and does not.
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

} // namespace

frmHist::frmHist(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , P(program)
{
    setObjectName(QStringLiteral("frmHist"));
    setWindowTitle(QStringLiteral("Roll History"));
    setModal(true);
    setFixedSize(twips(kWidthTwips), twips(kHeightTwips));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette black = palette();
    black.setColor(QPalette::Window, vbColor(kBlack));
    setPalette(black);
    setAutoFillBackground(true);

    Grd = new GridView(this);
    Grd->setObjectName(QStringLiteral("Grd"));
    Grd->setToolTip(QStringLiteral("Double-Click to copy a Roll to the Clipboard"));
    setTwipsGeometry(Grd, 120, 120, 6672, 2640);
    // The handler writes to Label1 without a null check, so Label1 has to exist before the grid is
    // laid out and filled.
    connect(Grd, &GridView::EnterCell, this, [this] { Grd_EnterCell(); });
    connect(Grd, &GridView::Click, this, [this] { Grd_Click(); });
    connect(Grd, &GridView::DblClick, this, [this] { Grd_DblClick(); });

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    setForeColor(Label1, kWhite);
    setTwipsGeometry(Label1, 120, 2820, 6672, 870);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(designFont(QStringLiteral("MS Sans Serif"), 8, true));
    setForeColor(Label2, kRed);
    setTwipsGeometry(Label2, 120, 3720, 6672, 240);

    cmdHlp = new QPushButton(QStringLiteral("Help"), this);
    setTwipsGeometry(cmdHlp, 120, 4020, 1200, 375);
    connect(cmdHlp, &QPushButton::clicked, this, [this] { cmdHlp_Click(); });
    cmdOK = new QPushButton(QStringLiteral("Close"), this);
    setTwipsGeometry(cmdOK, 5592, 4020, 1200, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Form_Load: the main window's picture, the grid's colours and layout, then the history.
    const QPixmap bg = P.main().backgroundPicture();
    if (!bg.isNull()) {
        QPalette pal = palette();
        // The size is fixed by now, so scaling the picture once is enough. Without a picture the
        // black palette set earlier stays.
        pal.setBrush(QPalette::Window, QBrush(bg.scaled(size())));
        setPalette(pal);
    }
    applyColors(!bg.isNull());
    layOutGrid();
    readHistory();
}

void frmHist::applyColors(bool picture)
{
    const Module1 &M = P.M;
    const qint32 text = storedColour(M, 0);
    const qint32 highlight = storedColour(M, 1);
    const qint32 input = storedColour(M, 2);
    Grd->setForeColor(text);
    // The text colour doubles as the header's background, which is why the header's own text needs
    // a contrasting colour.
    Grd->setBackColorFixed(text);
    Grd->setBackColor(input);
    // Selected cells keep the ordinary background, so only the highlight colour of their text
    // marks the selection.
    Grd->setBackColorSel(input);
    Grd->setBackColorBkg(input);
    Grd->setForeColorSel(highlight);
    // The header text is black (the never-set stored colour 3) unless that would vanish on a dark
    // header; then it is white.
    const bool darkHeader = brightness(vbColor(text)) < 96;
    Grd->setForeColorFixed(darkHeader ? kWhite : kBlack);
    // On the bare black window a dark text colour would not show.
    setForeColor(Label1, !picture && brightness(vbColor(text)) < 96 ? kWhite : text);
}

void frmHist::layOutGrid()
{
    Grd->setRows(1);
    Grd->setCols(kHistCols);
    Grd->setFixedCols(0);
    Grd->setFixedRows(1);
    for (int c = 0; c < kHistCols; ++c) {
        Grd->setColWidth(c, kColWidths[c]);
        Grd->setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
    }
}

void frmHist::readHistory()
{
    const std::vector<RollHistEntry> entries = readRollHistFile(programFile(kRollHistFile.toString()));
    Grd->setRedraw(false);
    // The extra row is the header; an empty history leaves it alone in the grid.
    Grd->setRows(1 + int(entries.size()));
    // Newest record first, so that rolls of the same second keep the later one on top through the
    // stable sort.
    int row = 1;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const RollHistEntry &e = *it;
        Grd->setTextMatrix(row, kHistRoll, e.rollNumber);
        Grd->setTextMatrix(row, kHistDateTime, e.dateTime);
        Grd->setTextMatrix(row, kHistCharacter, e.character);
        Grd->setTextMatrix(row, kHistCode, e.rollCode);
        Grd->setTextMatrix(row, kHistSortKey, e.sortKey);
        Grd->setTextMatrix(row, kHistResult, e.result);
        ++row;
    }
    // Latest first: the raw date-time sorts by year first.
    Grd->setCol(kHistSortKey);
    // Column and selection end both stand on the key column, so the sort covers that column only.
    Grd->setColSel(kHistSortKey);
    Grd->setSort(kSortTextDescending);
    if (Grd->Rows() > 1) {
        // After the sort, row 1 is the latest roll. The selection runs from the roll number to the
        // result, across the whole visible row.
        Grd->setRow(1);
        Grd->setCol(kHistRoll);
        Grd->setColSel(kHistResult);
    } else {
        Grd->setCol(kHistRoll);
    }
    Grd->setRedraw(true);
}

// Moves the window by the distance between the two centres. With the screen's centre at (960,
// 540), the frame's at (400, 300) and the window at (100, 100), it goes to (660, 340).
void frmHist::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opened centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - frameGeometry().center() + pos());
}

void frmHist::Grd_EnterCell()
{
    // No data row: the header row's text is no roll.
    const int row = Grd->Row();
    Label1->setText(row >= Grd->FixedRows() ? crLfToLf(Grd->TextMatrix(row, kHistResult)) : QString());
}

void frmHist::Grd_Click() { }

void frmHist::Grd_DblClick()
{
    const int row = Grd->Row();
    // With no records the header is the only row, so the clipboard and the status line stay
    // untouched.
    if (row < Grd->FixedRows() || row >= Grd->Rows())
        return;
    clipboard().clear();
    // DropRolls takes no argument and reads the clipboard, so the code must be there before the
    // call.
    clipboard().setText(Grd->TextMatrix(row, kHistCode));
    Label2->setText(QStringLiteral("Reloaded Roll # ") + Grd->TextMatrix(row, kHistRoll) + QStringLiteral(" for ")
        + Grd->TextMatrix(row, kHistCharacter) + QStringLiteral(" on ") + Grd->TextMatrix(row, kHistDateTime));
    P.combat().DropRolls();
}

void frmHist::cmdOK_Click()
{
    done(QDialog::Accepted);
    P.unloadHist();
    frmCombat &monitor = P.combat();
    // The Monitor's Grd is null until its controls are built; build() returns at once if they
    // already are.
    monitor.build();
    monitor.Grd->setFocus();
}

void frmHist::reject()
{
    // The base class's reject is not called, so the dialog's result is Accepted on this path too.
    cmdOK_Click();
}

QString frmHist::helpText()
{
    return QStringLiteral("This window displays all the rolls YOU have made, from latest to oldest.\r\n"
                          "\r\n"
                          "To ReLoad a Roll:\r\n"
                          "DoubleClick on the Roll you wish, and the Roll will be "
                          "loaded into your clipboard.  This way, you may 'RePost' an old roll, "
                          "if desired.");
}

void frmHist::cmdHlp_Click()
{
    frmHelp &help = P.help();
    // Title and text are set at each opening, before exec() blocks until the help is closed.
    help.setHelp(QStringLiteral("Roll History Help"), helpText());
    // Half the help window's size is taken from this window's centre to get the top-left corner:
    // centre (500, 400) and a help window of 300 by 200 give (351, 301).
    help.move(frameGeometry().center() - help.rect().center());
    help.exec();
}

} // namespace vantry
