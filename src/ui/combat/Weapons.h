// The weapon choice on the main window: the weapon files read at start-up, the weapons window's grids
// filled from the weapon tables, the carried weapons in cmbW (firearms) and cmbM (melee weapons), and
// the handlers that run when one is chosen: a firearm fills the calibre list list3 and the load list
// list4, a melee weapon switches its panel between the maneuver list and the aiming boxes. Every
// choice ends by building the pool again with KeepFocus set, so the focus stays where it is.
#pragma once

#include <QStringList>

namespace vantry {

class frmMain;

// Start-up's weapon-file step of Dataa: writes a missing "Firearms.txt" or "melee.txt" with the
// built-in list, then reads both into M.Weapons. Never fails: a file that cannot be read or written
// leaves its table empty.
void readWeaponFiles(frmMain &w);

// Marks the grid row of each weapon now in cmbW and cmbM: the first row whose item equals the entry,
// blanks at both ends aside. Marks already there stay.
void AssignWeapons(frmMain &w);

// The blank sheet's two weapon steps: no row of either grid marked; cmbW and cmbM emptied (no handler
// runs, the calibre and load lists and the remembered indexes stay).
void unmarkWeaponGrids(frmMain &w);
void clearCarriedWeapons(frmMain &w);

// The sheet file's carried weapons: the items of cmbW and cmbM, untrimmed, in list order; and the
// lists set from a read sheet, with nothing chosen and no handler run.
QStringList carriedFirearms(const frmMain &w);
QStringList carriedMeleeWeapons(const frmMain &w);
void setCarriedWeapons(frmMain &w, const QStringList &firearms, const QStringList &meleeWeapons);
// A read sheet's choice: selects entry index of cmbW / cmbM (its handler runs when the choice
// changes; an index outside the list changes nothing) and returns the list's choice afterwards.
int chooseFirearm(frmMain &w, int index);
int chooseMeleeWeapon(frmMain &w, int index);

// Handlers of the weapon lists, run when an entry is chosen by the user or by code.
void cmbW_Click(frmMain &w);
void list3_Click(frmMain &w);
void list4_Click(frmMain &w);
// cmbM_Click is declared with the attack steps (AttackSteps.h).

} // namespace vantry
