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
void MeleeManeuver(frmMain &w, const QString &maneuver);

// Choosing a plain action: untick the firearm option boxes, deselect the cover, range, fire-mode and
// target options (black captions) and empty the extra shots.
void clearFirearmOptions(frmMain &w);

} // namespace vantry
