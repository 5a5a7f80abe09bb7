#pragma once

#include "foundation/data/ConfigAI.h"
#include "foundation/data/ConfigBattleMap.h"
#include "foundation/data/ConfigDailyMission.h"
#include "foundation/data/ConfigFighter.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"

/// The four data tables. Once loaded they never change, so pointers to their records can be kept.
class ConfigDataManager final : public SingletonMono<ConfigDataManager> {
public:
    static inline std::shared_ptr<const ConfigBattleMap> configBattleMap;
    static inline std::shared_ptr<const ConfigFighter> configFighter;
    static inline std::shared_ptr<const ConfigAI> configAI;
    static inline std::shared_ptr<const ConfigDailyMission> configDailyMission;
    /// Every fighter's id, in table order.
    static inline std::vector<int> availableFighters;
    /// The fighters of each price type, the cheapest first.
    static inline std::map<CurrencyType, std::vector<const ConfigFighterRecord*>> fightertypeList;

    /// The record of a fighter that is known to exist. Any other id throws.
    static const ConfigFighterRecord& Fighter(int id);

    /// Loads the tables unless they are in, and runs `callBack` before it returns. If a table is missing or malformed,
    /// that is logged, `callBack` does not run and `InitDone` stays false.
    void Init(const Action& callBack = nullptr);
    bool InitDone() const { return mInitDone; }

private:
    bool mInitDone = false;
};
BOOST_DESCRIBE_STRUCT(ConfigDataManager, (), ())
