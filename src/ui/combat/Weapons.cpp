// The weapons grids of the weapons window: filled from the weapon tables, and the carried weapons
// marked in them.
#include "ui/combat/Weapons.h"

#include "core/combat/WeaponChoice.h"
#include "core/text/TextRules.h"
#include "ui/app/Program.h"
#include "ui/app/frmMain.h"
#include "ui/combat/frmWeap.h"
#include "ui/platform/GridModel.h"
#include "ui/platform/ProgramFolder.h"

#include <QComboBox>

namespace vantry {

namespace {

// Each weapon goes into the empty row the grid ends with, and a new empty row follows it.
void fillGrid(GridModel &g, const std::vector<WeaponGridRow> &rows)
{
    g.setRedraw(false);
    int r = 0;
    for (const WeaponGridRow &row : rows) {
        g.AddItem(QString());
        ++r;
        g.setTextMatrix(r, 0, row.item);
        g.setTextMatrix(r, 1, row.difficulty);
        g.setTextMatrix(r, 2, row.damage);
        g.setTextMatrix(r, 3, row.accuracy);
    }
    g.setRedraw(true);
}

void markCarried(frmWeap &weap, int index, const QComboBox *list)
{
    if (list->count() == 0)
        return;
    const GridModel &g = weap.Grids[size_t(index)];
    // Each name of the grid trimmed once, not once for every carried weapon.
    QStringList names;
    names.reserve(g.Rows());
    for (int row = 1; row < g.Rows(); ++row)
        names.append(trimBlanks(g.TextMatrix(row, 0)));
    for (int k = 0; k < list->count(); ++k) {
        const qsizetype at = names.indexOf(trimBlanks(list->itemText(k)));
        if (at >= 0)
            weap.setMarked(index, int(at) + 1, true);
    }
}

} // namespace

void readWeaponFiles(frmMain &w)
{
    loadWeaponFiles(programFile(QStringLiteral("Firearms.txt")), programFile(QStringLiteral("melee.txt")), w.M.Weapons);
}

void frmMain::LoadWeapons()
{
    frmWeap &weap = P.weap();
    weap.lstFireClear();
    // The current group runs on from the firearms into the melee weapons.
    QString WeaponGroup;
    fillGrid(weap.Grids[frmWeap::FirearmGrid], firearmGridRows(M.Weapons, WeaponGroup));
    fillGrid(weap.Grids[frmWeap::MeleeGrid], meleeGridRows(M.Weapons, WeaponGroup));
}

void AssignWeapons(frmMain &w)
{
    frmWeap &weap = w.P.weap();
    markCarried(weap, 0, w.combat.cmbW);
    markCarried(weap, 1, w.combat.cmbM);
}

void unmarkWeaponGrids(frmMain &w)
{
    w.P.weap().unmarkAll();
}

} // namespace vantry
