// The main window: the character sheet, the roller and the combat panels. Its controls are the
// character's data model; they are grouped by subsystem (sheet, roller, combat, files) and each
// group's handlers live in that subsystem's folder. This file holds the window's life cycle: the
// Load steps of start-up, Activate, Resize, the closing steps and the Help menu.
#pragma once

#include "core/app/Module1.h"
#include "ui/combat/CombatPart.h"
#include "ui/files/FilesPart.h"
#include "ui/roller/RollerPart.h"
#include "ui/sheet/SheetPart.h"

#include <QMainWindow>
#include <QPixmap>
#include <functional>

class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace vantry {

class Program;
struct ChrSheet;

// The Load steps of start-up, numbered from 1 in the order they run; a failed step is recorded
// under its number ("16:error").
namespace loadstep {
enum Step : int {
    ClearRollerLists = 1, // the roller's blood lists, the picture, the results
    SizeWindow = 2, // the window's size
    ClearLevelBoxes = 3, // the level combos, the generation, the maximum per turn
    ColourManeuverOption = 4, // the all-maneuvers option in white
    ApplyWindowBackground = 5, // the background picture
    ShowHourglass = 6, // the wait pointer
    PlacePanels = 7, // the combat panels' place
    HideSpecialtyWindow = 8, // the specialty window hidden
    ResetRollState = 9, // the last maneuver, the quick roll, the weapon picks
    PlaceWindow = 10, // the window at the bottom right of the screen
    ReadSettingsFile = 11, // Quorrel.sys
    ColourDownPictures = 12, // the pressed pictures' colours
    HideCombatWindow = 13, // the Monitor hidden
    ClearCopyTexts = 14, // the copy header and footer, the last action
    ClearRatings = 15, // the damage captions and the trait ratings
    SetRollDefaults = 16, // the difficulty and the dice
    BuildTables = 17, // the game tables and the weapon files (Dataa)
    FillManeuverLists = 18, // the brawl and melee lists
    FillActions = 19, // the action list
    FillWeaponGrids = 20, // the weapon window's grids
    UnloadSplashWindow = 21, // the splash gone, the normal pointer
    FillLevelLists = 22, // the level lists
    OpenCommandLineSheet = 23, // the sheet named on the command line
    StartRecording = 24, // recording on
    ShowFirstPage = 25, // the Demographics page
};
} // namespace loadstep
inline constexpr int kLoadSteps = loadstep::ShowFirstPage;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(Program &program, QWidget *parent = nullptr);
    ~frmMain() override;

    Program &P;
    Module1 &M;
    QWidget *client = nullptr; // the window's client area; every control's place is measured in it

    SheetPart sheet;
    RollerPart roller;
    CombatPart combat;
    FilesPart files;

    // Menus
    QMenu *mnuFile = nullptr;
    QMenu *mnuOptions = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuRead = nullptr;

    // The hidden picture holder of the background (its picture is what the help window takes) and
    // the hidden "Options" button; neither has behaviour of its own.
    QLabel *Image1 = nullptr;
    QPushButton *Options = nullptr;
    QPixmap backgroundPicture() const;

    qint16 SettingValues = 0; // 1 while code applies settings or sets the level combos
    QString TypeAhead;        // letters typed into the clan list
    qint16 QuickRollKind = -1;

    // Start-up: the Load steps in their order. Each step is contained: an error in it ends only that
    // step; an overflow also deletes the settings file (after its reading has closed it).
    // Main's "show the main window": runs the Load steps while the window is hidden, then shows it.
    void Show();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void mnuExit_Click();
    void Form_Unload();
    void mnuAbout_Click();
    void mnuRead_Click();

    // Calls into the subsystems that start-up makes. Each is defined in the file of the subsystem
    // that owns it (the file named beside it), so the order of the Load steps never changes.
    void ApplyBackground(); // ui/app/Appearance.cpp
    void SetDownColors();   // ui/app/Appearance.cpp
    void Colors(int index); // ui/app/Appearance.cpp: applies ColorTable(index) to its list
    void Dataa();           // ui/roller/Dataa.cpp: the game tables and the weapon files
    void FillBrawlList();   // ui/combat/ManeuverLists.cpp
    void FillMeleeList();   // ui/combat/ManeuverLists.cpp
    void FillActionList();  // ui/roller/Dataa.cpp
    void LoadWeapons();     // ui/combat/Weapons.cpp
    void ReadSettings();    // ui/files/Settings.cpp: step 11
    void SaveSettings();    // ui/files/Settings.cpp
    void BuildLevels();     // ui/sheet/Levels.cpp: step 22
    void cmdOK_Click();     // ui/files/SheetOpen.cpp: the sheet opener
    void Record_Click();    // ui/monitor/Recording.cpp
    // The character picture, the blank sheet and the window launchers: ui/sheet/SheetPicture.cpp.
    void buildPictureAndLaunchers(); // called once by the constructor
    void connectPictureAndLaunchers(int page); // the buttons of the Image and Disciplines pages
    // A sheet page made late: the handlers of the window's parts on its controls, and the present
    // appearance (lookSheetPage, ui/app/Appearance.cpp).
    void sheetPageMade(int page);
    void lookSheetPage(int page);
    // The blank sheet. An open passes the sheet it is about to apply: a box that holds the text the
    // open gives it already keeps it rather than being emptied and filled again (the same end).
    void Command9_Click(const ChrSheet *next = nullptr);
    // "If the action list is visible, put the focus on it."
    void focusActionList();

    // For tests: run one Load step (a loadstep::Step); a step that throws is contained as in start-up.
    void runLoadStep(int step);
    // A test may make a step fail to check the containment; the string names the error kind.
    std::function<void(int step)> loadStepProbe;
    QStringList loadStepErrors; // the steps that failed, "step:kind"

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    void fitBottomRow();
    QString m_appliedBackground; // the background file last given to the windows
    void buildMenus();
    void loadStep(int step);
};

// The error kinds a Load step can end with.
struct OverflowError
{
};
struct StepError
{
};

} // namespace vantry
