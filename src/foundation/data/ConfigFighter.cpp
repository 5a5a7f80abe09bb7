/*
 * Works out the fighter values that the table does not store: stats, background colour and place
 * in the lists. `UpdateGlobalStat` drives it, filling in each record and then widening the shared
 * stat ranges by it. The spans are taken last, when the ranges are final.
 */
#include "foundation/data/ConfigFighter.h"

#include "fighters/CharacterInfo.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/Utility.h"

namespace {

// Keeps the groups apart as long as a price is below 10,000 and a table index below 1000. A
// `CASINO` fighter (rank 2) with price 500 at index 7 gets 20,000,000 + 500,000 + 7 = 20,500,007.
constexpr int PRIORITY_PER_GROUP = 10'000'000;
constexpr int PRIORITY_PER_PRICE = 1000;

struct PriceGroup {
    CurrencyType Type;
    /// Into `GlobalInfo::HeroBackgroundColor`.
    int ColorIndex;
};

/// In the order in which they follow the free fighters.
constexpr std::array PRICE_GROUPS = {PriceGroup{CurrencyType::ADS, 3}, PriceGroup{CurrencyType::CASINO, 0},
                                     PriceGroup{CurrencyType::ZENIE, 1}, PriceGroup{CurrencyType::DIAMOND, 2},
                                     PriceGroup{CurrencyType::REAL_MONEY, 4}};

void Widen(int& min, int& max, int value) {
    min = std::min(min, value);
    max = std::max(max, value);
}

}  // namespace

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    return Utility::Split(level_data, ',');
}

void ConfigFighterRecord::UpdateStat() {
    // Only the first power level counts for the displayed stats.
    const auto info = Assets::Load<CharacterInfo>(fmt::format(GameConfig::FIGHTER_CONFIG_PATH, GetLevelData().front()));
    ConfigHp = info->maxHP;
    ConfigDmg = info->TotalDamage;
    ConfigKi = RoundToInt(info->maxKI);
}

void ConfigFighterRecord::UpdateUIInfo(int index) {
    const std::vector<Color>& colors = GlobalInfo::I().HeroBackgroundColor;
    const auto* const group = std::ranges::find(PRICE_GROUPS, price_type, &PriceGroup::Type);
    // Tested before the group, because a free fighter is also of type `ZENIE` and would otherwise
    // be sorted among the paid ones.
    if (IsFree()) {
        BackgroundColor = colors.at(0);
        SortPriority = index;
    } else if (group != PRICE_GROUPS.end()) {
        const int rank = static_cast<int>(group - PRICE_GROUPS.begin()) + 1;
        // The indices go up to 4, so `at` throws if fewer than five colours are set up.
        BackgroundColor = colors.at(group->ColorIndex);
        SortPriority = rank * PRIORITY_PER_GROUP + unlock_price * PRIORITY_PER_PRICE + index;
    }
}

void ConfigFighter::UpdateGlobalStat() {
    for (int index = 0; index < Count(); ++index) {
        ConfigFighterRecord& record = records[index];
        record.UpdateStat();
        record.UpdateUIInfo(index);
        // The bounds start out of reach on the wrong sides, so the first record sets both of them.
        Widen(MinHp, MaxHp, record.ConfigHp);
        Widen(MinDmg, MaxDmg, record.ConfigDmg);
        Widen(MinKi, MaxKi, record.ConfigKi);
    }
    DeltaHp = MaxHp - MinHp;
    DeltaDmg = MaxDmg - MinDmg;
    DeltaKi = MaxKi - MinKi;
}
