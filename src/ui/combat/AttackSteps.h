// The combat layer that the pool builder and the action choice call into: the four combat steps of
// the pool builder (each called only for its own action), the weapon choices that an attack action
// makes, and the clearing of the firearm options when a plain action is chosen. They work on the
// combat panels' controls; until the panels have their weapon and option controls they change
// nothing, except that the melee weapon handler builds the pool.
#pragma once

namespace vantry {

class frmMain;

// Pool builder steps, in the order the builder runs them, after it has pooled the action's traits.
void damageRollStep(frmMain &w); // the action is "3  Damage Roll"
void brawlStep(frmMain &w);      // the action contains "Brawl"
void meleeStep(frmMain &w);      // the action contains "Melee"
void firearmStep(frmMain &w);    // the action is "1  Attack:   Firearms"

// The pool builder's end for a firearm attack: when the firearm list holds firearms and none is
// chosen, choose the first (its handler builds again) and remember its position.
void chooseFirstFirearm(frmMain &w);

// Choosing an attack action: the firearm or melee weapon list goes back to the remembered position
// when it holds any weapon.
void chooseRememberedFirearm(frmMain &w);
void chooseRememberedMeleeWeapon(frmMain &w);
// The melee weapon handler: builds the pool and the maneuver for the chosen melee weapon.
void cmbM_Click(frmMain &w);

// Choosing a plain action: untick the firearm option boxes, deselect the cover, range, fire-mode and
// target options (black captions) and empty the extra shots.
void clearFirearmOptions(frmMain &w);

} // namespace vantry
