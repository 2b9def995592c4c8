// The combat panels on the main window: brawl, firearms, melee and the damage roll. They stand in
// the place of the sheet's pages; choosing an attack action shows the panel it needs.
#pragma once

#include <array>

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
    QFrame *Frame5 = nullptr;    // "Firearms Select:"
    QFrame *Frame10 = nullptr;   // "Melee Select:"
    QFrame *Frame11 = nullptr;   // damage roll
    std::array<QRadioButton *, 8> OptMnr{}; // brawl maneuver groups; 0 "All"
    QListWidget *List1 = nullptr; // brawl maneuvers
    QListWidget *List2 = nullptr; // melee maneuvers
    std::array<QLabel *, 3> Damge{};
    std::array<QLineEdit *, 2> txtDam{};

private:
    frmMain &w;
};

} // namespace vantry
