// A discipline path file, read as the Thaumaturgy and as the Necromancy table, and every row turned
// into its info text and its action entry, as the discipline windows and the action list do; every
// entry then read back as the roll reads an entry.
#include "FuzzSupport.h"

#include "core/combat/PathEntries.h"
#include "core/combat/PathFile.h"
#include "core/roller/ActionEntry.h"
#include "core/roller/GameTables.h"
#include "core/roller/PathRoll.h"
#include "core/text/TextRules.h"

using namespace vantry;
using namespace vantry::fuzz;

namespace {

template <typename Rows> void readAndShow(const QString &text, PathDiscipline d, ShownPowers &shown, Rows &rows)
{
    readPathRecords(text, rows);
    for (int r = 0; r < int(rows.size()); ++r) {
        powerInfoText(d, rows[size_t(r)]);
        ritualInfoText(d, rows, r);
        (r % 5 == 0 ? shown.ritualRows : shown.powerRows).push_back(r);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const GameTables tables = [] {
        GameTables t;
        buildActionList(t);
        buildCombatTables(t);
        return t;
    }();
    const QString text = fromFileText(bytesOf(data, size));
    ThaumTableRows thaum {};
    NecroTableRows necro {};
    ShownPowers thaumShown, necroShown;
    readAndShow(text, PathDiscipline::Thaumaturgy, thaumShown, thaum);
    readAndShow(text, PathDiscipline::Necromancy, necroShown, necro);
    for (const ListEntry &e : actionListWithPaths(tables, thaum, thaumShown, necro, necroShown)) {
        require(e.row >= -1, "an entry keeps a row of its table or none");
        readActionEntry(e.text);
    }
    return 0;
}
