#pragma once

#include "foundation/data/RewardData.h"
#include "foundation/framework/ISaveData.h"
#include "foundation/framework/Singleton.h"

/// The ids of the missions in the table `ConfigDailyMission`.
namespace DailyMission {

constexpr int PLAY_VERSUS = 1;
constexpr int PLAY_TOURNAMENT = 2;
constexpr int WATCH_VIDEO = 3;
constexpr int SPIN_CASINO = 4;
constexpr int CLAIM_MISSION = 5;

}  // namespace DailyMission

/// What begins anew each day: the missions, the next gift of the calendar and the free trials. Its day is the network
/// clock's, so without a network time nothing is reset.
class DailyTaskManager final : public SingletonMono<DailyTaskManager>, public Tessaro::ISaveData {
public:
    using DailyTaskProgress = OrderedMap<int, int>;
    using DailyTaskClaimed = OrderedMap<int, bool>;

    struct SaveGameData {
        int SAVE_VERSION = 1;
        /// Of the year, from 1.
        int CurrentDay = -1;
        DailyTaskProgress DailyMissionProgress;
        DailyTaskClaimed DailyMissionClaimed;
        int FreeTryUsed = 0;
        /// The day on which the last gift was claimed.
        int DailyRewardDayChecked = -1;
        /// How many gifts have been claimed.
        int DailyRewardClaimedTime = 0;
    };

    static inline Event<> EventOnDailyMissionUpdated;
    static inline Event<> EventDailyRewardUpdated;

    Json GetData() const override;
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

    void CheckReset();
    void ResetDailyMission();
    /// Until midnight UTC by the device's clock.
    static double NextResetRemainSeconds();

    void UpdateMissionProgress(int id, int amount);
    bool CanClaimMission(int id) const;
    int GetMissionProgress(int id) const;
    bool IsMissionClaimed(int id) const;
    /// Grants the reward with its popup. A fighter is never multiplied.
    bool ClaimMisson(int id, int multiplier);

    bool CanFreeTry() const;
    void UseFreeTry();

    bool HasDailyReward() const;
    /// Null once the calendar is used up.
    const RewardData* GetCurrentDailyReward() const;
    /// Grants the next gift with its popup, whether or not one is due today.
    void ClaimDailyReward(int multiplier);
    int GetDailyRewardClaimedTime() const { return mData.DailyRewardClaimedTime; }

private:
    void OnStart() override { StartRoutine(CRDailyCheck()); }

    Routine CRDailyCheck();
    void AddMissingMissions();

    SaveGameData mData;
};
BOOST_DESCRIBE_STRUCT(DailyTaskManager, (), ())
BOOST_DESCRIBE_STRUCT(DailyTaskManager::SaveGameData, (),
                      (SAVE_VERSION, CurrentDay, DailyMissionProgress, DailyMissionClaimed, FreeTryUsed,
                       DailyRewardDayChecked, DailyRewardClaimedTime))
