// The brawl and melee maneuver panels on the main window: the controls they add to the combat
// panels, and their handlers. A maneuver chosen from a panel's list fills the panel with its
// requirements, effects, initiative, damage, movement and dice pool, each with the formula it was
// summed by; the attack roll rolls with the panel's pool, initiative and damage boxes.
#pragma once

class QString;

namespace vantry {

class frmMain;

// The brawl panel's controls on fraCombat: the group buttons and the maneuver list in the
// "Brawl Maneuvers" frame, the number boxes Txtt 0..5 with their formula labels lblCombat 0..3,
// the "Specialization" box and the brawl damage caption Damge(2). Called once by CombatPart::build.
void buildBrawlPanel(frmMain &w);

// A press on a group button: the list shows that group's maneuvers and the panel is emptied.
void OptMnr_MouseDown(frmMain &w, int index);
// A maneuver chosen (by the user or by code), and the double-click that deselects it.
void List1_Click(frmMain &w);
void List1_DblClick(frmMain &w);
// Fills the brawl panel from the named maneuver.
void BrawlManeuver(frmMain &w, const QString &maneuver);

// The melee panel's controls on Frame10: Txtt 6..11, lblCombat 4..7, the pool caption and the melee
// damage caption Damge(1), around the weapon list and the maneuver list. Called once by
// CombatPart::build.
void buildMeleePanel(frmMain &w);
void List2_Click(frmMain &w);
void List2_DblClick(frmMain &w);
// The Aiming (0) and Targeting (1) boxes of a ranged or thrown melee weapon.
void chkMm_Click(frmMain &w, int index);

} // namespace vantry
