// The combat panels on the main window: brawl, firearms, melee and the damage roll. They stand in
// the place of the sheet's pages; choosing an attack action shows the panel it needs. The firearm
// panel holds the carried firearms cmbW with the calibre and load lists; the melee panel the carried
// melee weapons cmbM with the maneuver list, or the aiming boxes for ranged and thrown weapons.
#pragma once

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
    // The rows of list3 and list4 are rows of the shotgun tables (else of the ammunition table).
    bool ammoFromShotgunTables = false;

private:
    frmMain &w;
};

} // namespace vantry
