// The character sheet on the main window: the controls that hold the character (names, the 45
// rated traits, disciplines, backgrounds, merits and flaws, notes, virtues, the blood and willpower
// tracks, the picture), the seven pages that show them, the keyboard rules that move the focus
// from field to field, the lists the clan, generation and levels are chosen from, and the score.
#pragma once

#include "core/sheet/PointTracks.h"
#include "ui/sheet/PageControls.h"
#include "ui/sheet/PointBoxes.h"
#include "core/sheet/SheetValues.h"
#include "ui/platform/OptionGroup.h"

#include <QString>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantry {

class frmMain;

// The sheet's pages (frT) and the options that show them (optA), in the options' order.
enum SheetPage : int {
    DemographicsPage = 0,
    AttributesPage = 1,
    DisciplinesPage = 2,
    BackgroundsPage = 3,
    MeritsFlawsPage = 4,
    NotesPage = 5,
    ImagePage = 6,
};
inline constexpr int kSheetPageCount = 7;

// The sheet's controls. The first page (Demographics) and the controls beside the pages are made with
// the window; every other page is made when it is first shown or one of its controls is reached
// (PageControls).
class SheetPart : public PageMaker
{
public:
    explicit SheetPart(frmMain &w);
    void build(QWidget *client);

    // The pages after the first, made when first needed: a page's controls with their handlers,
    // their lists and the present appearance.
    void makePage(int page) override;
    bool pageMade(int page) const override;

    // Demographics and names. TxtC: 0 name, 1 clan copy, 2 generation copy, 3 nature, 4 demeanor,
    // 5 concept, 6 path name, 7 real age, 8 apparent age.
    PageControls<QLineEdit, kNameFieldCount> TxtC;
    QComboBox *cmbClan = nullptr;
    QComboBox *Combo2 = nullptr; // generation
    // Ratings of the 45 traits; select boxes of traits 0..38; names of the custom traits 39..44.
    PageControls<QLineEdit, kTraitCount> Txt;
    PageControls<QCheckBox, kTraitBoxCount> Chk1;
    PageControls<QLineEdit, kCustomAbilityCount> TxtA;
    // Disciplines, backgrounds, merits and flaws, notes.
    PageControls<QLineEdit, kDisciplineCount> TxtS;
    PageControls<QLineEdit, kDisciplineCount> TxtS1;
    PageControls<QLineEdit, kBackgroundCount> Txtm;
    PageControls<QLineEdit, kBackgroundCount> TxtB;
    PageControls<QLineEdit, kBackgroundCount> TxtMF;
    PageControl<QPlainTextEdit> TxtHst;
    // 0..2 virtues, 3 willpower, 4 humanity, 5 blood pool, 6 blood per turn; only 5 is visible.
    std::array<QLineEdit *, kRatingBoxCount> TxtV {};
    PageControls<QComboBox, 5> Combo1; // levels: virtue 1, virtue 2, virtue 3, humanity, willpower
    PageControls<QLabel, 64> Label1; // captions by the design's index (13, 14, 15, 17, 18 ...)
    PointBoxes<kBloodBoxCount> Check4; // blood boxes
    PointBoxes<kWillpowerBoxCount> ChkWPP; // willpower boxes
    std::array<QLabel *, 2> Label4 {}; // "WP Left:", "BP Left:"
    QLabel *Label5 = nullptr; // the willpower level's description
    QLabel *lblMax = nullptr;
    QLineEdit *TxtWW = nullptr; // hidden
    PageControl<QLabel> Image3; // the character's picture; its path in the "Tag" property
    PageControl<QPushButton> cmdThaum;
    PageControl<QPushButton> cmdNecro;
    PageControl<QPushButton> cmdLoadImage;
    PageControl<QPushButton> cmdClearImage;
    QLineEdit *txtFile = nullptr; // hidden path box of the sheet opener
    std::array<QFrame *, kSheetPageCount> frT {};
    std::array<QRadioButton *, kSheetPageCount> optA {};
    OptionGroup optAGroup;

    // Handlers
    void optA_Click(int index);
    void Txt_GotFocus(int index);
    void Txt_KeyDown(int index, int &keyCode);
    void Txt_KeyPress(int index, int &keyAscii);
    void Txt_KeyUp(int index, int &keyCode);
    void Txt_LostFocus(int index);
    void TxtB_GotFocus(int index);
    void TxtB_KeyPress(int index, int &keyAscii);
    void TxtC_KeyPress(int index, int &keyAscii);
    void TxtC_LostFocus(int index);
    void Txtm_KeyPress(int index, int &keyAscii);
    void TxtMF_KeyPress(int index, int &keyAscii);
    void TxtS_KeyPress(int index, int &keyAscii);
    void txtS_LostFocus(int index);
    void TxtS1_GotFocus(int index);
    void TxtS1_KeyDown(int index, int &keyCode);
    void TxtS1_KeyPress(int index, int &keyAscii);
    void TxtS1_LostFocus(int index);
    void TxtV_GotFocus(int index);
    void TxtV_KeyPress(int index, int &keyAscii);
    void TxtV_LostFocus(int index);
    void ThNec();

    // Clan, generation and level combos (SheetLevels.cpp).
    void cmbClan_Change();
    void cmbClan_Click();
    void cmbClan_KeyDown(int &keyCode);
    void cmbClan_KeyPress(int &keyAscii);
    void cmbClan_LostFocus();
    void Combo2_Click();
    void Combo2_GotFocus();
    void Combo2_KeyPress(int &keyAscii);
    void Combo1_Click(int index);
    void Combo1_KeyPress(int index, int &keyAscii);
    void Combo1_KeyUp(int index, int &keyCode);
    void Combo1_LostFocus(int index);
    // Ratings read from a sheet choose the level entries again; nothing is written back.
    void SetVal();
    // The generation's blood pool and per-turn figure, the blood track and lblMax.
    void SetGeneration();
    // The willpower track for the permanent rating.
    void ShowWillpower();

    // The score and the benchmark window (SheetScore.cpp).
    void ScoreSheet();
    void cmdView_Click();
    // Adds "&Benchmark" to the Options menu (once).
    void buildMenu(QMenu *options);
    QAction *mnuBench = nullptr;

    // A combat panel's "Roll Initiative" caption, filed under its Label1 slot (MeleeInitiativeCaption,
    // BrawlInitiativeCaption or FirearmInitiativeCaption) when the slot is still empty; a click on it
    // then runs the roller's label handler for the slot. False when the slot keeps its caption
    // (SheetCaptions.cpp).
    bool fileInitiativeCaption(int slot, QLabel *caption);

    // A caption's text (Label1), without making its page: one not made yet shows the caption it is
    // made with.
    QString captionText(int slot) const;

    // The character as the boxes hold it now, the groups and rows `what` names (SheetReading.cpp):
    // the one reading of the sheet that the rules, the score and the sheet file take.
    SheetValues values(const SheetReading &what = {}) const;

private:
    void buildDemographics(QFrame *page);
    void buildAttributes(QFrame *page);
    void buildDisciplines(QFrame *page);
    void buildBackgrounds(QFrame *page);
    void buildMeritsFlaws(QFrame *page);
    void buildNotes(QFrame *page);
    void buildImage(QFrame *page);
    void buildTracks(QWidget *client);
    void connectHandlers();
    // The handlers and lists of the controls on `page` (-1: those made with the window).
    void connectPageHandlers(int page);
    void fillLevelLists(int page);
    void connectLevelPage(int page);
    void focusRating(int index);
    void buildLevelLists();
    void connectLevelHandlers();
    void clanCaptions();
    void placeInFocusChain(int page);

    frmMain &w;
    std::array<bool, kSheetPageCount> m_made {};
    QObject *m_mouseEntry = nullptr; // selects a box's whole text on a mouse entry too
};

} // namespace vantry
