#include "ui/combat/DisciplinesActions.h"

#include "core/combat/PathEntries.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"

namespace vantry {

void LoadActions(Program &P)
{
    const ShownPowers thaum = P.thaum().shownPowers();
    const ShownPowers necro = P.necro().shownPowers();
    P.main().roller.setActionEntries(actionListWithPaths(P.M.Tables, P.M.ThaumTable, thaum, P.M.NecroTable, necro));
}

void cmdNecro_Click(frmMain &w)
{
    w.P.necro().exec();
}

} // namespace vantry
