/*
 * Describes computer opponents as rows of a keyed table and picks out the rows that belong to one
 * difficulty.
 */
#pragma once

#include "foundation/data/BNDataTable.h"
#include "foundation/data/GameEnums.h"

/// How a computer opponent fights. Ranges are world units, rates are percent chances and delays are seconds.
struct ConfigAIRecord {
    int id = 0;
    /// A `GameDifficult`.
    int diffcult = 0;
    float melee_range = 0;
    float defend_move_range = 0;
    float strong_atk_range = 0;
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;
    float action_delay = 0;
    float think_delay = 0;
};
// The base table finds its key column by these names and accepts only `int` fields, so `id` or
// `diffcult` can be the `primaryKeyName`, but `melee_range` cannot.
BOOST_DESCRIBE_STRUCT(ConfigAIRecord, (),
                      (id, diffcult, melee_range, defend_move_range, strong_atk_range, defend_rate, counter_atk_rate,
                       counter_strong_atk_rate, counter_counter_rate, counter_block_rate, block_counter_rate,
                       melee_rate, atk_combo_rate, atk_strong_rate, counter_tate, stop_atk_rate, dash_counter_rate,
                       dash_atk_combo_rate, dash_atk_strong_rate, dash_atk_counter_rate, normal_skill_rate,
                       super_skill_rate, charge_rate, transorm_rate, action_delay, think_delay))

struct ConfigAI : BNDataTable<ConfigAIRecord> {
    // Walks the whole table, so the rows need no particular order. The result keeps table order
    // and is empty when no row matches. Its pointers lead into `records` and last only as long as
    // that vector stays unchanged.
    std::vector<const ConfigAIRecord*> GetAiLevel(GameDifficult difficult) const {
        std::vector<const ConfigAIRecord*> levels;
        for (const ConfigAIRecord& record : records) {
            // The column is a plain number, so the enum is converted before the two are compared.
            if (record.diffcult == IndexOf(difficult)) levels.push_back(&record);
        }
        return levels;
    }
};
BOOST_DESCRIBE_STRUCT(ConfigAI, (BNDataTable<ConfigAIRecord>), ())
