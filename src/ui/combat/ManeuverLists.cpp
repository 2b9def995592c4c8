// The brawl and melee maneuver lists as start-up fills them: names as the maneuver table holds them,
// in the lists' sorted order, each item keeping its table row.
#include "core/roller/SortedLists.h"
#include "ui/app/frmMain.h"

#include <QListWidget>

namespace vantry {

namespace {

void fill(QListWidget *list, const std::vector<ListEntry> &entries)
{
    const QSignalBlocker quiet(list);
    for (const ListEntry &e : entries) {
        auto *item = new QListWidgetItem(e.text);
        item->setData(Qt::UserRole, e.row);
        list->addItem(item);
    }
}

} // namespace

void frmMain::FillBrawlList() { fill(combat.List1, brawlManeuverEntries(M.Tables, 0)); }

void frmMain::FillMeleeList() { fill(combat.List2, meleeManeuverEntries(M.Tables)); }

} // namespace vantry
