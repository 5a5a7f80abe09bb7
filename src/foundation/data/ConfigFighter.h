#pragma once

#include "foundation/data/BNDataTable.h"
#include "foundation/data/GameEnums.h"
#include "platform/render/Sprite.h"

struct ConfigFighterRecord {
    int id = 0;
    CharacterRarity rarity = CharacterRarity::Common;
    std::string name;
    Sprite avatar;
    Sprite avatar_full;
    /// The names of its `CharacterInfo` assets, from the first power level on, between commas.
    std::string level_data;
    int ai_level = 0;
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::ZENIE;

    // Worked out when the table is loaded.
    Color BackgroundColor = Color::Clear();
    /// Lists of fighters show the lowest first.
    int SortPriority = 0;
    int ConfigHp = 0;
    int ConfigDmg = 0;
    int ConfigKi = 0;

    bool IsFree() const { return price_type == CurrencyType::ZENIE && unlock_price == 0; }
    std::vector<std::string> GetLevelData() const;
    void UpdateStat();
    void UpdateUIInfo(int index);
};
BOOST_DESCRIBE_STRUCT(ConfigFighterRecord, (),
                      (id, rarity, name, avatar, avatar_full, level_data, ai_level, unlock_price, price_type))

/// The roster, and the ranges of its stats, by which the stat bars are scaled.
struct ConfigFighter : BNDataTable<ConfigFighterRecord> {
    static constexpr int OUT_OF_REACH = 9999999;

    static inline int MinHp = OUT_OF_REACH, MaxHp = -OUT_OF_REACH;
    static inline int MinDmg = OUT_OF_REACH, MaxDmg = -OUT_OF_REACH;
    static inline int MinKi = OUT_OF_REACH, MaxKi = -OUT_OF_REACH;
    static inline int DeltaHp = 0, DeltaDmg = 0, DeltaKi = 0;

    void UpdateGlobalStat();
};
BOOST_DESCRIBE_STRUCT(ConfigFighter, (BNDataTable<ConfigFighterRecord>), ())
