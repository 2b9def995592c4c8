// The built-in game tables without the weapon files, as the rules that need no weapon read them.
#pragma once

#include "core/roller/GameTables.h"

namespace vantry::test {

inline GameTables builtInTables()
{
    GameTables tables;
    buildActionList(tables);
    buildCombatTables(tables);
    return tables;
}

} // namespace vantry::test
