#pragma once

#include "foundation/data/RewardData.h"
#include "platform/Reflection.h"

struct ConfigGameMode {
    std::string Description;
    /// By `GameDifficult`; empty for a mode that pays nothing.
    std::vector<RewardData> Rewards;
};
BOOST_DESCRIBE_STRUCT(ConfigGameMode, (), (Description, Rewards))

struct StoryModeMission {
    bool IsBoss = false;
    TeamIds CharacterIds{};
    int MapId = 0;
    /// For the first clear.
    RewardData Reward;
    int AILevel = 0;
    float HPScale = 1;
    float DamageScale = 1;
    /// The seconds to wait for this mission once the one before it is cleared, and the diamonds that skip them all.
    int WaitTime = 0;
    int DiamondRequire = 0;
    /// Its place in the campaign.
    int MissionID = 0;
};
BOOST_DESCRIBE_STRUCT(StoryModeMission, (),
                      (IsBoss, CharacterIds, MapId, Reward, AILevel, HPScale, DamageScale, WaitTime, DiamondRequire))

struct ConfigStoryMode {
    std::vector<StoryModeMission> Data;

    void SetID() {
        for (int id = 0; StoryModeMission & mission : Data) mission.MissionID = id++;
    }
};
BOOST_DESCRIBE_STRUCT(ConfigStoryMode, (), (Data))

/// The gift calendar, by day.
struct ConfigDailyReward {
    std::vector<RewardData> OriginReward;
    /// Given in place of a fighter whom the player owns.
    std::vector<RewardData> AlternativeReward;
};
BOOST_DESCRIBE_STRUCT(ConfigDailyReward, (), (OriginReward, AlternativeReward))

/// What upgrading a fighter takes. The lists go by `CharacterRarity`.
namespace CharacterUpgradeInfo {

constexpr int MaxLevel = 30;
inline constexpr std::array RarityStartLevel = {1, 5, 10, 15};
inline constexpr std::array RarityZenieCost = {1000, 2000, 3000, 5000};
inline constexpr std::array RarityPieceCost = {10, 20, 30, 50};
inline constexpr std::array RarityTextColor = {Color{0.3843138f, 0.7372549f, 0.909804f},
                                               Color{0.1372549f, 0.2117647f, 0.4431373f},
                                               Color{0.5215687f, 0, 0.6509804f}, Color{1, 0.92156863f, 0.015686275f}};

}  // namespace CharacterUpgradeInfo
