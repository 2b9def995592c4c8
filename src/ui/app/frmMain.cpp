/*
 * Builds the main window, prepares it while it is still hidden and handles its later events until
 * the program ends. The constructor makes the controls first and the menus last; Show then runs
 * the numbered Load steps, and only after them does the window appear. Steps share state through
 * the window's parts and the program's module variables, so their numbers are also their order.
 * Afterwards, activation and state changes steer the focus, and a resize refits the bottom row.
 * Both the Exit command and closing the window lead to the program's closing steps, but Exit saves
 * the settings first.
 */
#include "ui/app/frmMain.h"

#include "core/files/SheetPaths.h"
#include "ui/app/Appearance.h"
#include "ui/app/Program.h"
#include "ui/app/frmAbout.h"
#include "ui/app/frmSplash.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/MonitorLauncher.h"
#include "ui/monitor/frmCombat.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/MenuKeys.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/ScreenFit.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/sheet/frmSpec.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace vantry {

namespace {
// The window's outer size, frame included.
constexpr int kWidthTwips = 8955;
constexpr int kHeightTwips = 6645;
// The bottom row ("Monitor", "Save to Clipboard") below the result box, as designed.
constexpr int kResultsTopTwips = 4650;
constexpr int kResultsHeightTwips = 1150;
constexpr int kBottomRowTopTwips = 5860;
constexpr int kBottomRowHeightTwips = 330;
// Room kept below the bottom row. The designed layout needs 5860 + 330 + 45 = 6235 twips of client
// height, so of the outer 6645 twips the frame and menu bar may take 410 before the row has to
// move up.
constexpr int kEdgeTwips = 45;

QSize outerSize() { return QSize(twips(kWidthTwips), twips(kHeightTwips)); }
} // namespace

// The parts receive a reference to this window while it is still being constructed, and their
// controls come only with build(client). The client therefore has to exist before the build calls,
// and the menus follow once the parts they draw on are built.
frmMain::frmMain(Program &program, QWidget *parent)
    : QMainWindow(parent), P(program), M(program.M), sheet(*this), roller(*this), combat(*this), files(*this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ombrel's Vantry"));
    client = new QWidget(this);
    // The design font of the main window and of every control on it.
    client->setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    setCentralWidget(client);
    Image1 = new QLabel(client);
    Image1->hide();
    Options = new QPushButton(QStringLiteral("Options"), client);
    Options->hide();
    sheet.build(client);
    roller.build(client);
    combat.build(client);
    buildPictureAndLaunchers();
    buildMonitorButton(*this);
    buildMenus();
}

frmMain::~frmMain() = default;

// Entries appear in the order they are added, so the separator and Exit stay below whatever the
// files part puts in the File menu.
void frmMain::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    files.buildMenu(mnuFile);
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    sheet.buildMenu(mnuOptions);
    buildAppearanceMenu(*this);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    mnuRead = mnuHelp->addAction(QStringLiteral("&View Readme.txt"));
    connect(mnuRead, &QAction::triggered, this, [this] { mnuRead_Click(); });
    letMenuKeysPass(this);
}

void frmMain::sheetPageMade(int page)
{
    roller.connectSheet(page);
    connectPictureAndLaunchers(page);
    lookSheetPage(page);
}

QPixmap frmMain::backgroundPicture() const { return P.appearance().background(); }

void frmMain::focusActionList()
{
    if (roller.cmbAct->isVisible())
        roller.cmbAct->setFocus(Qt::OtherFocusReason);
}

// Load runs before show(), so its changes to size, place and lists are made out of sight. The
// resize waiting for the frame corrects the size set by step 2, which had to work with the frame
// known at that time.
void frmMain::Show()
{
    Form_Load();
    // The frame is the window manager's and known only once the window maps: the window keeps
    // its outer size, so the inside gives up what the frame takes, and the frame keeps its corner.
    whenFramed(*this, [this](const QMargins &frame) { resize(outerSize().shrunkBy(frame)); });
    show();
    activateWindow();
    raise();
    Form_Activate();
}

// Runs steps 1 to 25. The upper bound is tied to ShowFirstPage, so a step added after that one
// runs only if kLoadSteps is moved to it.
void frmMain::Form_Load()
{
    for (int step = 1; step <= kLoadSteps; ++step)
        runLoadStep(step);
}

// The probe runs inside the try block, so an exception from it is recorded just like one from the
// step itself. An overflow in step 11 adds "11:overflow" and removes the settings file; other
// exceptions add "11:error" and leave the file alone. What a step did before it failed is not
// undone.
void frmMain::runLoadStep(int step)
{
    try {
        if (loadStepProbe)
            loadStepProbe(step);
        loadStep(step);
    } catch (const OverflowError &) {
        loadStepErrors << QStringLiteral("%1:overflow").arg(step);
        QFile::remove(programFile(QStringLiteral("Quorrel.sys")));
    } catch (...) {
        loadStepErrors << QStringLiteral("%1:error").arg(step);
    }
}

void frmMain::loadStep(int step)
{
    switch (step) {
    case loadstep::ClearRollerLists:
        roller.cmbBP->clear();
        roller.cmbBP1->clear();
        Image1->hide();
        roller.Results->clear();
        break;
    case loadstep::SizeWindow:
        resize(outerSize().shrunkBy(frameOf(*this)));
        break;
    case loadstep::ClearLevelBoxes:
        // A level list made later starts so.
        for (QComboBox *level : sheet.Combo1.existing())
            if (level) {
                level->setCurrentIndex(-1);
                level->setEditText(QString());
            }
        sheet.Combo2->setCurrentIndex(-1);
        sheet.Combo2->setEditText(QString());
        sheet.lblMax->clear();
        break;
    case loadstep::ColourManeuverOption:
        setForeColor(combat.OptMnr[kAllManeuversGroup], kWhite);
        break;
    case loadstep::ApplyWindowBackground:
        ApplyBackground();
        break;
    case loadstep::ShowHourglass:
        setHourglassPointer();
        break;
    case loadstep::PlacePanels:
        for (QFrame *panel : {combat.fraCombat, combat.Frame5, combat.Frame10})
            moveTwips(panel, 90, 0);
        break;
    case loadstep::HideSpecialtyWindow:
        // The getter loads the window if needed, so this step also creates it.
        P.specialty().hide();
        break;
    case loadstep::ResetRollState:
        M.LastManeuver = 90;
        QuickRollKind = -1;
        M.FirearmIndex = 0;
        M.MeleeIndex = 0;
        DoEvents();
        break;
    case loadstep::PlaceWindow:
        // The frame's corner in the corner of what the window manager leaves free.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // QRect::right() and bottom() name the last pixel inside, hence the + 1. With a free
            // area of 1920 by 1040 at the origin and a window of 597 by 443 pixels, the corner
            // goes to 1920 - 597 = 1323 and 1040 - 443 = 597.
            const QRect s = screen->availableGeometry();
            move(s.right() + 1 - twips(kWidthTwips), s.bottom() + 1 - twips(kHeightTwips));
        }
        break;
    case loadstep::ReadSettingsFile:
        ReadSettings();
        break;
    case loadstep::ColourDownPictures:
        SetDownColors();
        break;
    case loadstep::HideCombatWindow:
        P.combat().hide();
        DoEvents();
        break;
    case loadstep::ClearCopyTexts:
        M.CopyHeader.clear();
        M.CopyFooter.clear();
        M.LastAction = 51;
        break;
    case loadstep::ClearRatings:
        for (QLabel *d : combat.Damge)
            d->clear();
        // A rating box made later starts empty.
        for (QLineEdit *rating : sheet.Txt.existing())
            if (rating)
                rating->clear();
        break;
    case loadstep::SetRollDefaults:
        // Indexes count from zero: these pick the sixth difficulty and the third dice entry.
        roller.Diff->setCurrentIndex(5);
        roller.Dice->setCurrentIndex(2);
        break;
    case loadstep::BuildTables:
        Dataa();
        break;
    case loadstep::FillManeuverLists:
        FillBrawlList();
        combat.OptMnr[kAllManeuversGroup]->setChecked(true);
        FillMeleeList();
        break;
    case loadstep::FillActions:
        FillActionList();
        break;
    case loadstep::FillWeaponGrids:
        LoadWeapons();
        break;
    case loadstep::UnloadSplashWindow:
        // Ends the splash and the wait pointer that Main began. Since each step is contained, a
        // failure in an earlier one still lets start-up get here.
        P.unloadSplash();
        setNormalPointer();
        break;
    case loadstep::FillLevelLists:
        BuildLevels();
        break;
    case loadstep::OpenCommandLineSheet: {
        // The arguments joined are the command-line text; a bare file name is taken from the
        // remembered folder of sheets.
        const QString path = commandLinePath(P.commandLine.join(QLatin1Char(' ')), files.Dirlist);
        // An empty path opens nothing. The arguments "Old" and "Sheet" arrive here joined as "Old
        // Sheet", so a name with a single space works without quotes. The opener is called only
        // after the path is in the file box.
        if (!path.isEmpty()) {
            sheet.txtFile->setText(path);
            cmdOK_Click();
        }
        break;
    }
    case loadstep::StartRecording:
        roller.Record->setChecked(true);
        // setChecked does not emit clicked, so the click handler is called directly.
        Record_Click();
        break;
    case loadstep::ShowFirstPage:
        sheet.optAGroup.select(0);
        break;
    default:
        break;
    }
}

// Runs from Show and again on each activation of the visible window. Unlike focusActionList it
// does not ask whether the list is visible.
void frmMain::Form_Activate() { roller.cmbAct->setFocus(Qt::ActiveWindowFocusReason); }

// Called on changes of window state, not of size. A minimised window returns early and leaves the
// focus alone.
void frmMain::Form_Resize()
{
    if (isMinimized()) {
        // Minimising takes the other open windows away with the main window; restoring does not
        // bring them back.
        if (P.isLoaded(&P.weap()))
            P.weap().hide();
        P.combat().hide();
        P.necro().hide();
        P.thaum().hide();
        return;
    }
    focusActionList();
}

void frmMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

bool frmMain::event(QEvent *e)
{
    // An activation that arrives while the window is still hidden is ignored.
    if (e->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    const bool done = QMainWindow::event(e);
    if (e->type() == QEvent::Resize)
        fitBottomRow();
    return done;
}

void frmMain::fitBottomRow()
{
    // A frame and menu bar taller than the design's leave less room inside: the result box gives
    // up height so that the bottom row stays whole on the window.
    auto *results = roller.Results;
    // The buttons are found by object name among the client's direct children. Renaming one or
    // moving it into a panel would silently turn this fitting off.
    auto *mon = client->findChild<QWidget *>(QStringLiteral("cmdMon"), Qt::FindDirectChildrenOnly);
    auto *send = client->findChild<QWidget *>(QStringLiteral("cmdSend"), Qt::FindDirectChildrenOnly);
    if (!results || !mon || !send)
        return;
    const int designTop = twips(kBottomRowTopTwips), rowHeight = twips(kBottomRowHeightTwips);
    const int top = std::min(designTop, client->height() - rowHeight - twips(kEdgeTwips));
    const int gap = designTop - (twips(kResultsTopTwips) + twips(kResultsHeightTwips));
    // In twips, a client 5950 high puts the row at 5950 - 330 - 45 = 5575 instead of 5860. The gap
    // is 5860 - 5800 = 60, so the box gets 5575 - 60 - 4650 = 865 instead of 1150. It never
    // shrinks below half its design height, 575.
    const int resultsHeight = std::max(twips(kResultsHeightTwips) / 2, top - gap - twips(kResultsTopTwips));
    results->resize(results->width(), std::min(twips(kResultsHeightTwips), resultsHeight));
    for (QWidget *button : {mon, send})
        button->move(button->x(), top);
}

void frmMain::mnuExit_Click()
{
    try {
        SaveSettings();
    } catch (...) {
        // The program still ends when the settings cannot be written.
    }
    P.closeWindowsAndEnd();
}

void frmMain::Form_Unload() { P.closeWindowsAndEnd(); }

void frmMain::closeEvent(QCloseEvent *e)
{
    // Once the program has ended, a further close event must not start the closing steps again.
    if (!P.ended())
        Form_Unload();
    e->accept();
}

void frmMain::mnuAbout_Click() { P.about().exec(); }

void frmMain::mnuRead_Click()
{
    // A missing file is the viewer's to report; a desktop without a viewer for text files is ours.
    const QString path = programFile(QStringLiteral("readme.txt"));
    if (!textViewer().open(path))
        MsgBox(QStringLiteral("No viewer for text files could be started to show %1.").arg(QDir::toNativeSeparators(path)),
               vbExclamation, QStringLiteral("View Readme.txt"), this);
}

} // namespace vantry
