#include "ui/combat/AttackSteps.h"

#include "ui/app/frmMain.h"

namespace vantry {

void damageRollStep(frmMain &) { }
void brawlStep(frmMain &) { }
void meleeStep(frmMain &) { }
void firearmStep(frmMain &) { }
void chooseFirstFirearm(frmMain &) { }
void chooseRememberedFirearm(frmMain &) { }
void chooseRememberedMeleeWeapon(frmMain &) { }

void cmbM_Click(frmMain &w)
{
    w.M.KeepFocus = 1;
    w.roller.LoadDice();
    w.M.KeepFocus = 0;
}

void clearFirearmOptions(frmMain &) { }

} // namespace vantry
