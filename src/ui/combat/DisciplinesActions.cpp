/*
 * Rebuilds the roller's action list from the powers and rituals both discipline windows show, or
 * notes the request while a hold is open.
 */
#include "ui/combat/DisciplinesActions.h"

#include "core/combat/PathEntries.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"

namespace vantry {

namespace {
// Shared by all holds, so they nest: when the inner of two ends, the count goes from 2 to 1 and
// nothing is rebuilt.
int holds = 0;
bool pending = false;
} // namespace

ActionListHold::ActionListHold(Program &P) : m_program(P) { ++holds; }

ActionListHold::~ActionListHold()
{
    if (--holds == 0 && pending) {
        pending = false;
        LoadActions(m_program);
    }
}

void LoadActions(Program &P)
{
    if (holds > 0) {
        pending = true;
        return;
    }
    const ShownPowers thaum = P.thaum().shownPowers();
    const ShownPowers necro = P.necro().shownPowers();
    P.main().roller.setActionEntries(actionListWithPaths(P.M.Tables, P.M.ThaumTable, thaum, P.M.NecroTable, necro));
}

void cmdNecro_Click(frmMain &w)
{
    w.P.necro().exec();
}

} // namespace vantry
