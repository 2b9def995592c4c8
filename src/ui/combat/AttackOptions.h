// The attack options of the combat panels: the firearm panel's position, aiming, scope, targeting,
// range, target, fire-mode and extra-shot controls, the hit locations of both panels, the melee target
// options, the random-location and initiative boxes, and the damage panel's two success boxes. The
// handlers keep the options consistent, show the chosen ones in white and rebuild the pool.
#pragma once

#include <QString>

namespace vantry {

class frmMain;

// Builds the controls above on the four panels and connects their handlers. Called once by
// CombatPart::build, after the panels and the weapon lists exist.
void buildAttackOptions(frmMain &w);

void chkP_Click(frmMain &w, int index);
void OptBod_Click(frmMain &w, int index);
void OptBod_DblClick(frmMain &w, int index);
void Optpos_Click(frmMain &w, int index);
void Optpos_DblClick(frmMain &w, int index);
void OptRange_Click(frmMain &w, int index);
void OptRange_DblClick(frmMain &w, int index);
void Opttarg_Click(frmMain &w, int index);
void Opttarg_DblClick(frmMain &w, int index);
void Rnd1_Click(frmMain &w, int index);
void chkInit_Click(frmMain &w, int index);
void txtDam_GotFocus(frmMain &w, int index);
void txtDam_KeyPress(frmMain &w, int index, int &keyAscii);
void txtDam_KeyUp(frmMain &w, int index);
void txtShot_KeyUp(frmMain &w);

// The sheet's "Roll Initiative" labels: 29 toggles the melee panel's initiative box, 30 the brawl
// panel's and 41 the firearm panel's; any other label changes nothing.
void toggleInitiativeBox(frmMain &w, int labelIndex);

// The text of a panel's number box Txtt(index); empty when the panel has no such box.
QString attackBoxText(const frmMain &w, int index);

} // namespace vantry
