// The combat panels on the main window: brawl, firearms, melee and the damage roll. They stand in
// the place of the sheet's pages; choosing an attack action shows the panel it needs. The firearm
// panel holds the carried firearms cmbW with the calibre and load lists; the melee panel the carried
// melee weapons cmbM with the maneuver list, or the aiming boxes for ranged and thrown weapons.
#pragma once

#include "ui/platform/OptionGroup.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace vantry {

class frmMain;

// Indexes of the panels' number boxes Txtt (12 and 13 do not exist).
enum PanelBox : int {
    BrawlRequirementsBox = 0,
    BrawlInitiativeBox = 1,
    BrawlDamageBox = 2,
    BrawlPoolBox = 3,
    BrawlMovesBox = 4,
    BrawlResultsBox = 5,
    MeleeRequirementsBox = 6,
    MeleeInitiativeBox = 7,
    MeleeDamageBox = 8,
    MeleePoolBox = 9,
    MeleeMovesBox = 10,
    MeleeResultsBox = 11,
    FirearmPoolBox = 14,
    FirearmDamageBox = 15,
    FirearmInitiativeBox = 16, // hidden
};

// Indexes of the formula labels lblCombat.
enum PanelFormula : int {
    BrawlInitiativeFormula = 0,
    BrawlPoolFormula = 1,
    BrawlMovesFormula = 2,
    BrawlDamageFormula = 3,
    MeleeInitiativeFormula = 4,
    MeleeDamageFormula = 5,
    MeleePoolFormula = 6,
    MeleeMovesFormula = 7,
};

// Indexes of the arrays with one control per attack panel: the damage captions Damge, the initiative
// boxes chkInit and the random-location boxes Rnd1 (firearm and melee only).
enum AttackPanel : int {
    FirearmPanelSlot = 0,
    MeleePanelSlot = 1,
    BrawlPanelSlot = 2,
};

// Indexes of the damage panel's success boxes txtDam.
enum SuccessBox : int {
    AttackSuccessBox = 0,
    DodgeSuccessBox = 1,
};

// Indexes of the firearm panel's boxes chkP.
enum FirearmCheck : int {
    ChangingPositionCheck = 0,
    AimingCheck = 1,
    ScopeCheck = 2,
    TargetingCheck = 3,
};

// Indexes of the melee panel's aiming boxes chkMm (ranged and thrown weapons).
enum MeleeAimCheck : int {
    MeleeAimingCheck = 0,
    MeleeTargetingCheck = 1,
};

// Indexes of OptRange: the range options, then the fire modes.
enum RangeOption : int {
    LongRangeOption = 0,
    PointBlankOption = 1,
    FullAutoOption = 2,
    BurstOption = 3,
};

// Indexes of Opttarg: the firearm panel's target options, then the melee panel's.
enum TargetOption : int {
    FirearmImmobileOption = 0,
    FirearmMovingOption = 1,
    MeleeMovingOption = 2,
    MeleeImmobileOption = 3,
};

// OptMnr's buttons named by the code: "All" lists every brawl maneuver; "Evasions" is the last group.
inline constexpr int kAllManeuversGroup = 0;
inline constexpr int kEvasionsGroup = 10;

class CombatPart
{
public:
    explicit CombatPart(frmMain &w);
    void build(QWidget *client);

    QFrame *fraCombat = nullptr; // brawl
    QFrame *Frame5 = nullptr; // "Firearms Select:"
    QFrame *Frame10 = nullptr; // "Melee Select:"
    QFrame *Frame11 = nullptr; // damage roll
    std::array<QRadioButton *, 11> OptMnr {}; // brawl maneuver groups; 0 "All"
    QListWidget *List1 = nullptr; // brawl maneuvers
    QListWidget *List2 = nullptr; // melee maneuvers
    std::array<QLabel *, 3> Damge {}; // damage captions of the firearm, melee and brawl panels
    // The panels' number boxes (brawl 0..5, melee 6..11, firearm 14..16) and formula labels
    // (brawl 0..3, melee 4..7).
    std::array<QLineEdit *, 17> Txtt {};
    std::array<QLabel *, 8> lblCombat {};
    QLabel *Label1_24 = nullptr; // brawl: "Dicepool to Hit" or "Dicepool to Soak"
    QLabel *Label1_33 = nullptr; // melee: "Dicepool . . . . . . . ." or "Dicepool (Soak) . . ."
    std::array<QLineEdit *, 2> txtDam {};

    // Weapon choice. cmbW and cmbM hold the carried weapons' items (" group:  name"), in the order
    // added; what is typed into them runs no handler. list3 (calibre or gauge) and list4 (special
    // load or shell) start with "<None>"; each other entry keeps its table row as item data.
    QComboBox *cmbW = nullptr;
    QComboBox *list3 = nullptr;
    QComboBox *list4 = nullptr;
    QComboBox *cmbM = nullptr;
    QLabel *lblMeleeWeapon = nullptr; // " Weapon:"
    QLabel *Label1_22 = nullptr; // "Maneuver:", beside List2
    std::array<QCheckBox *, 2> chkMm {}; // "Aiming", "Targeting": only for ranged and thrown weapons

    // Attack options (AttackOptions.cpp). Firearm panel: "Changng Position", "Aiming", "Scope" and
    // "Targeting" boxes; the cover options; hit locations OptBod 7..13 in Frame16 (OptBod 0..6 in the
    // melee panel's Frame15); the range options OptRange 0..1 and the fire modes 2..3 in Frame9;
    // the target options Opttarg 0..1 (firearm) and 2..3 (melee); the extra shots, the description
    // Text3, the rate and clip labels, the random-location boxes Rnd1 and the initiative boxes
    // chkInit (0 firearm, 1 melee, 2 brawl). Damage panel: Label6_2, the net successes.
    std::array<QCheckBox *, 4> chkP {};
    std::array<QRadioButton *, 4> Optpos {};
    std::array<QRadioButton *, 14> OptBod {};
    std::array<QRadioButton *, 4> OptRange {};
    std::array<QRadioButton *, 4> Opttarg {};
    OptionGroup coverGroup, rangeGroup, fireModeGroup, firearmTargetGroup, meleeTargetGroup, meleeBodyGroup,
        firearmBodyGroup;
    QFrame *Frame9 = nullptr;
    QFrame *Frame15 = nullptr;
    QFrame *Frame16 = nullptr;
    QLineEdit *txtShot = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *lblRate = nullptr;
    QLabel *lblClip = nullptr;
    QLabel *Label6_2 = nullptr;
    std::array<QCheckBox *, 2> Rnd1 {};
    std::array<QCheckBox *, 3> chkInit {};

private:
    frmMain &w;
};

} // namespace vantry
