#include "ui/combat/AttackSteps.h"

#include "ui/app/frmMain.h"

namespace vantry {

} // namespace vantry
