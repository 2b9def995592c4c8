#include "ui/combat/AttackSteps.h"

#include "ui/app/frmMain.h"

namespace vantry {

void damageRollStep(frmMain &) { }
void brawlStep(frmMain &) { }
void meleeStep(frmMain &) { }
void firearmStep(frmMain &) { }

void clearFirearmOptions(frmMain &) { }

} // namespace vantry
