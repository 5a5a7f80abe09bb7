/*
 * Lists the battle arenas, tying each id to a name and a template.
 */
#pragma once

#include "foundation/data/BNDataTable.h"

struct ConfigBattleMapRecord {
    int id = 0;
    std::string name;
    /// The arena's template, for `GameConfig::MAP_PATH`.
    std::string prefab;
};
BOOST_DESCRIBE_STRUCT(ConfigBattleMapRecord, (), (id, name, prefab))

using ConfigBattleMap = BNDataTable<ConfigBattleMapRecord>;
