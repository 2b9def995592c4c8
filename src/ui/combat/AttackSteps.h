// The combat layer that the pool builder and the action choice call into: the four combat steps of
// the pool builder (each called only for its own action), the weapon choices that an attack action
// makes, and the clearing of the firearm options when a plain action is chosen. They work on the
// combat panels' controls. The weapon choices are defined with the weapon lists (CarriedWeapons.cpp),
// the four steps and the clearing with the attack options (AttackBuild.cpp).
#pragma once

class QString;

namespace vantry {

class frmMain;

// Pool builder steps, in the order the builder runs them, after it has pooled the action's traits.
void damageRollStep(frmMain &w); // the action is "3  Damage Roll"
void brawlStep(frmMain &w); // the action contains "Brawl"
void meleeStep(frmMain &w); // the action contains "Melee"
void firearmStep(frmMain &w); // the action is "1  Attack:   Firearms"

// The pool builder's end for a firearm attack: when the firearm list holds firearms and none is
// chosen, choose the first (its handler builds again) and remember its position.
void chooseFirstFirearm(frmMain &w);

// Choosing an attack action: the firearm or melee weapon list goes back to the remembered position
// when it holds any weapon.
void chooseRememberedFirearm(frmMain &w);
void chooseRememberedMeleeWeapon(frmMain &w);
// The melee weapon handler: shows the maneuver list for a hand weapon or the aiming boxes for a
// ranged or thrown one, builds the pool and the maneuver, and remembers the choice in MeleeIndex.
void cmbM_Click(frmMain &w);
// The melee panel's maneuver: fills the panel from the named maneuver and the chosen melee weapon.
// The attack's description, the trait boxes and "Specialized" follow the maneuver only while the
// melee attack is the chosen action: a weapon chosen for another action (the weapons window's "OK",
// an open sheet) leaves that action's description and pool as they were built.
void MeleeManeuver(frmMain &w, const QString &maneuver);
// The maneuver in force on the melee panel, run again: aimed use while the Aiming box shows (a
// ranged or thrown weapon), otherwise the maneuver chosen in the list (none: nothing changes but
// the weapon modifiers). Every option handler of the melee panel ends with it.
void meleeManeuverInForce(frmMain &w);

// Choosing a plain action: untick the firearm option boxes, deselect the cover, range, fire-mode and
// target options (black captions) and empty the extra shots.
void clearFirearmOptions(frmMain &w);

} // namespace vantry
