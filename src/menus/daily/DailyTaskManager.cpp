/*
 * Keeps the daily state in mData and decides when a new day begins. After loading, a routine
 * compares the network clock's day with the saved one every minute and resets missions and free
 * trials when they differ. Other code reports progress and makes claims through the public
 * methods, which set DataChanged so that the change is saved and raise events so that listeners
 * redraw.
 */
#include "menus/daily/DailyTaskManager.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/SaveGameManager.h"
#include "foundation/framework/TimeServer.h"
#include "services/analytics/GameTracking.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace {

using namespace std::chrono;

// A new day is therefore noticed up to a minute late.
constexpr float CHECK_SECONDS = 60;

bool HasNetworkTime() {
    return TimeServer::I() && TimeServer::I()->IsServerTime();
}

int DayOfYear(DateTime time) {
    const sys_days date = floor<days>(time);
    // Counted from 1: for 1 February the difference is 31 days, which gives 32.
    return static_cast<int>((date - sys_days(year_month_day(date).year() / January / 1)).count()) + 1;
}

const ConfigDailyMissionRecord* FindMission(int id) {
    const ConfigDailyMissionRecord* mission = ConfigDataManager::configDailyMission->GetRecord(id);
    if (!mission) Log::Error("[DailyTaskManager] Input mission id is invalid!!!");
    return mission;
}

void Grant(const RewardData& reward, int multiplier, const std::string& location) {
    // A fighter's amount stands for which fighter it is, so multiplying it would name another one.
    const int factor = reward._Type == RewardType::CHARACTER ? 1 : multiplier;
    GameData::I().ClaimReward(reward._Type, factor * reward.CurrentAmount(), location);
}

}  // namespace

REGISTER_COMPONENT(DailyTaskManager)

Json DailyTaskManager::GetData() const {
    return ToJson(mData);
}

void DailyTaskManager::CheckData(const std::string& json) const {
    // Parses the text and drops the result, leaving mData as it was.
    RecordFrom<SaveGameData>(json);
}

void DailyTaskManager::SetData(const std::string& json) {
    mData = RecordFrom<SaveGameData>(json);
    // The count is used as an index into the calendar, so it must not be negative. Its upper end
    // is checked where it is used.
    mData.DailyRewardClaimedTime = std::max(mData.DailyRewardClaimedTime, 0);
    // Gives missions that the save does not know yet a count of 0 and no claim.
    AddMissingMissions();
    CheckReset();
    DataChanged = true;
}

void DailyTaskManager::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("dailytask", *this);
}

// Both waits matter: the day comes from the network clock, and a reset walks the mission table.
Routine DailyTaskManager::CRDailyCheck() {
    while (!HasNetworkTime() || !ConfigDataManager::I().InitDone()) co_await NextFrame();
    for (;;) {
        CheckReset();
        co_await WaitForSeconds(CHECK_SECONDS);
    }
}

void DailyTaskManager::CheckReset() {
    if (!HasNetworkTime()) return;
    const int today = DayOfYear(TimeServer::I()->CurrentDateTime());
    // A new save holds -1, which no day equals, so its first check with a network time always
    // resets.
    if (today == mData.CurrentDay) return;
    mData.CurrentDay = today;
    // Trials are reset here and not in ResetDailyMission, because the mission popup also calls
    // that one in the middle of a day. The gift needs no reset: it falls due because CurrentDay no
    // longer equals DailyRewardDayChecked.
    mData.FreeTryUsed = 0;
    ResetDailyMission();
}

void DailyTaskManager::ResetDailyMission() {
    mData.DailyMissionProgress.clear();
    mData.DailyMissionClaimed.clear();
    AddMissingMissions();
    DataChanged = true;
    EventOnDailyMissionUpdated.Raise();
}

void DailyTaskManager::AddMissingMissions() {
    for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records) {
        if (!mData.DailyMissionProgress.Find(mission.id)) mData.DailyMissionProgress[mission.id] = 0;
        if (!mData.DailyMissionClaimed.Find(mission.id)) mData.DailyMissionClaimed[mission.id] = false;
    }
}

double DailyTaskManager::NextResetRemainSeconds() {
    return Utility::SecondsUntil(Utility::GetCurrentDate() + days(1));
}

void DailyTaskManager::UpdateMissionProgress(int id, int amount) {
    if (!FindMission(id)) return;
    mData.DailyMissionProgress[id] += amount;
    DataChanged = true;
    // Smaller steps pass without an event. With a target of 3, the first two single steps are
    // silent and the third raises it.
    if (CanClaimMission(id)) EventOnDailyMissionUpdated.Raise();
}

bool DailyTaskManager::CanClaimMission(int id) const {
    const ConfigDailyMissionRecord* mission = FindMission(id);
    return mission && !IsMissionClaimed(id) && GetMissionProgress(id) >= mission->target;
}

int DailyTaskManager::GetMissionProgress(int id) const {
    const int* count = mData.DailyMissionProgress.Find(id);
    return count ? *count : 0;
}

bool DailyTaskManager::IsMissionClaimed(int id) const {
    const bool* claimed = mData.DailyMissionClaimed.Find(id);
    return FindMission(id) && claimed && *claimed;
}

bool DailyTaskManager::ClaimMisson(int id, int multiplier) {
    if (!CanClaimMission(id)) return false;
    GameTracking::TrackDailyMission(id);
    Grant(FindMission(id)->reward_info, multiplier, GlobalInfo::UIPopupDailyTask);
    // Marked before the next call, which may raise the event and so have listeners read this flag.
    mData.DailyMissionClaimed[id] = true;
    DataChanged = true;
    // Claiming is itself counted by a mission, and claiming that mission counts too.
    UpdateMissionProgress(DailyMission::CLAIM_MISSION, 1);
    // The call above raises the event only if its own mission can be claimed, so this claim has to
    // be announced separately.
    EventOnDailyMissionUpdated.Raise();
    return true;
}

bool DailyTaskManager::CanFreeTry() const {
    return mData.FreeTryUsed < GameRemoteConfig::I().MaxTrialPerDay;
}

void DailyTaskManager::UseFreeTry() {
    ++mData.FreeTryUsed;
    DataChanged = true;
}

bool DailyTaskManager::HasDailyReward() const {
    // Both days start at -1, so a new save has no gift due until the network clock has set
    // CurrentDay.
    return mData.DailyRewardClaimedTime < std::ssize(GlobalInfo::GetConfigDailyReward().OriginReward) &&
           mData.DailyRewardDayChecked != mData.CurrentDay;
}

const RewardData* DailyTaskManager::GetCurrentDailyReward() const {
    const ConfigDailyReward& calendar = GlobalInfo::GetConfigDailyReward();
    const int day = mData.DailyRewardClaimedTime;
    if (day >= std::ssize(calendar.OriginReward)) return nullptr;
    const RewardData& gift = calendar.OriginReward[day];
    // An owned fighter is replaced by the alternative for the same day.
    const bool isOwned = gift._Type == RewardType::CHARACTER && GameData::I().IsUnlockedFighter(gift.OriginAmount());
    return isOwned ? &calendar.AlternativeReward.at(day) : &gift;
}

void DailyTaskManager::ClaimDailyReward(int multiplier) {
    const RewardData* gift = GetCurrentDailyReward();
    if (!gift) return;
    Grant(*gift, multiplier, GlobalInfo::UIPopupDailyGift);
    // Tracking receives the index of the gift just granted, and the count then moves on to the
    // next: claiming the first gift reports 0 and leaves 1.
    GameTracking::TrackDailyReward(mData.DailyRewardClaimedTime++);
    // Makes HasDailyReward false until CurrentDay changes.
    mData.DailyRewardDayChecked = mData.CurrentDay;
    DataChanged = true;
    EventDailyRewardUpdated.Raise();
}
