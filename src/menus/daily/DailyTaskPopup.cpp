/*
 * Shows the day's missions, claims their rewards and runs the badge that says something can be
 * claimed. OnWake builds one row per mission in table order, and Refresh walks the table and the
 * rows in step. A claim or restart changes only DailyTaskManager, whose event then brings about
 * the redraw of popup and badge.
 */
#include "menus/daily/DailyTaskPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/MenuButtons.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/popups/AdsMessagePopup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"

namespace {
const std::vector<ConfigDailyMissionRecord>& Missions() {
    return ConfigDataManager::configDailyMission->records;
}
}  // namespace

REGISTER_COMPONENT(DailyTaskPopup_Item)
REGISTER_COMPONENT(DailyTaskPopup)
REGISTER_COMPONENT(DailyTaskNotification)

void DailyTaskPopup_Item::ShowProgress(const ConfigDailyMissionRecord& mission) {
    const DailyTaskManager& tasks = DailyTaskManager::I();
    // Progress goes on counting past the target, so 7 of 5 is shown as 5/5.
    const int count = std::min(tasks.GetMissionProgress(mission.id), mission.target);
    // The inner limit avoids a division by zero for a target of 0, the outer one a negative fill.
    ProgressBar->FillAmount = std::max(0.0f, static_cast<float>(count) / std::max(1, mission.target));
    ProgressText->Text = fmt::format("{}/{}", count, mission.target);
    ClaimedText->SetActive(tasks.IsMissionClaimed(mission.id));
    UnClaimObject->SetActive(!tasks.IsMissionClaimed(mission.id));
    SetUsable(*ClaimButton, tasks.CanClaimMission(mission.id));
}

void DailyTaskPopup::OnWake() {
    BackButton->Clicked.Subscribe(this, &DailyTaskPopup::OnBack);
    RefreshTasks->Clicked.Subscribe(this, &DailyTaskPopup::OnRefreshTasks);

    for (const ConfigDailyMissionRecord& mission : Missions()) {
        DailyTaskPopup_Item& row = CopyOfSample(*DailyTaskItemPrefab, fmt::format("Mission{}", mission.id));
        mItemList.push_back(&row);
        row.TaskDescription->Text = mission.desciption;
        row.PriceText->Text = std::to_string(mission.reward_info.CurrentAmount());
        row.PriceIcon->Picture = GlobalInfo::I().RewardIcon.at(IndexOf(mission.reward_info._Type));
        // The handler refers to the table's own record, which has to outlive the row.
        row.ClaimButton->Clicked.Subscribe(this, [this, &mission] { OnClaim(mission); });
    }
    DailyTaskItemPrefab->Object().SetActive(false);
}

void DailyTaskPopup::OnEnable() {
    // Events are missed while the popup is disabled; Init makes up for that by refreshing.
    DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskPopup::Refresh);
}

void DailyTaskPopup::OnDisable() {
    DailyTaskManager::EventOnDailyMissionUpdated.Unsubscribe(this);
}

void DailyTaskPopup::Refresh() {
    // Stays true only if no unclaimed mission is met, so an empty table counts as all claimed.
    bool areAllClaimed = true;
    for (int row = 0; const ConfigDailyMissionRecord& mission : Missions()) {
        mItemList.at(row++)->ShowProgress(mission);
        areAllClaimed &= DailyTaskManager::I().IsMissionClaimed(mission.id);
    }
    RefreshTasks->Object().SetActive(areAllClaimed);
    // The sample's parent gives way to the refresh button: exactly one of the two is active.
    DailyTaskItemPrefab->Object().Parent()->SetActive(!areAllClaimed);
}

void DailyTaskPopup::OnClaim(const ConfigDailyMissionRecord& mission) {
    AudioManager::PlaySound(MenuSoundIndex::CHOOSE);
    const auto claim = [id = mission.id](bool isDoubled) { DailyTaskManager::I().ClaimMisson(id, isDoubled ? 2 : 1); };
    const RewardData& reward = mission.reward_info;
    // Doubling is offered only where it can be had: a fighter is never multiplied, and without a
    // ready video there is nothing to watch.
    if (reward._Type == RewardType::CHARACTER || !AdsManager::I().IsRewardAvailable()) return claim(false);

    // Declining claims the single reward at once. Accepting plays the video, whose result picks 2
    // or 1, so an unearned video still pays once. ClaimMisson checks again, so a repeated answer
    // pays nothing more.
    AdsMessagePopup::OfferToDouble(
        reward._Type, reward.CurrentAmount(), [claim] { claim(false); },
        [this, claim] { OfferRewardedVideo(UIIdentifier, claim); });
}

void DailyTaskPopup::OnRefreshTasks() {
    OfferRewardedVideo(UIIdentifier, [](bool earned) {
        // An unearned video leaves the claimed missions as they are.
        if (earned) DailyTaskManager::I().ResetDailyMission();
    });
}

void DailyTaskPopup::OnBack() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void DailyTaskNotification::OnWake() {
    // Subscribed on waking and not on enabling, because Refresh turns off this very object. A
    // subscription that ended with it could never turn the object on again.
    DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskNotification::Refresh);
    Refresh();
}

void DailyTaskNotification::Refresh() {
    const auto canClaim = [](const auto& mission) { return DailyTaskManager::I().CanClaimMission(mission.id); };
    Object().SetActive(std::ranges::any_of(Missions(), canClaim));
}
