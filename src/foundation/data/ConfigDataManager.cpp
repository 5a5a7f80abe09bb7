/*
 * Loads the data tables and derives the fighter lists from one of them. `Init` drives it all and
 * fills static members, which `Fighter` reads without a check, so `Init` has to succeed first.
 */
#include "foundation/data/ConfigDataManager.h"

#include "platform/Assets.h"

namespace {

void LoadFighters() {
    const auto table = Assets::Load<ConfigFighter>("DataTable/ConfigFighter");
    // This writes into the records, so it comes before the table is published through a pointer to
    // const.
    table->UpdateGlobalStat();
    ConfigDataManager::configFighter = table;

    // If a later table fails to load, the next `Init` comes through here again, and without
    // clearing it would list each fighter twice.
    ConfigDataManager::availableFighters.clear();
    auto& byType = ConfigDataManager::fightertypeList;
    // Gives every price type an entry, even one without fighters.
    for (int type = 0; type < ENUM_COUNT<CurrencyType>; ++type) byType[CurrencyType(type)].clear();
    for (const ConfigFighterRecord& record : table->records) {
        ConfigDataManager::availableFighters.push_back(record.id);
        byType[record.price_type].push_back(&record);
    }
    // Stable, so fighters of equal price stay in table order.
    for (auto& [type, fighters] : byType) std::ranges::stable_sort(fighters, {}, &ConfigFighterRecord::unlock_price);
}

}  // namespace

REGISTER_COMPONENT(ConfigDataManager)

const ConfigFighterRecord& ConfigDataManager::Fighter(int id) {
    const ConfigFighterRecord* record = configFighter->GetRecord(id);
    if (!record) throw std::out_of_range(fmt::format("there is no fighter {}", id));
    return *record;
}

void ConfigDataManager::Init(const Action& callBack) {
    if (!mInitDone) {
        try {
            configBattleMap = Assets::Load<ConfigBattleMap>("DataTable/ConfigBattleMap");
            LoadFighters();
            configAI = Assets::Load<ConfigAI>("DataTable/ConfigAI");
            configDailyMission = Assets::Load<ConfigDailyMission>("DataTable/ConfigDailyMission");
        } catch (const AssetError& error) {
            Log::Error("[ConfigDataManager] Cannot load the tables: {}", error.what());
            return;
        }
        mInitDone = true;
    }
    if (callBack) callBack();
}
