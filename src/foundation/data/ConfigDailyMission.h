/*
 * Holds the daily missions in a keyed table, each with a text, a target and a reward.
 */
#pragma once

#include "foundation/data/BNDataTable.h"
#include "foundation/data/RewardData.h"

struct ConfigDailyMissionRecord {
    int id = 0;
    std::string desciption;
    int target = 0;
    RewardData reward_info;
};
BOOST_DESCRIBE_STRUCT(ConfigDailyMissionRecord, (), (id, desciption, target, reward_info))

using ConfigDailyMission = BNDataTable<ConfigDailyMissionRecord>;
