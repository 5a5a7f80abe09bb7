/*
 * Declares the mission popup, its rows and the badge for claimable missions. None of them stores
 * progress: they read it from DailyTaskManager whenever they redraw.
 */
#pragma once

#include "foundation/framework/BaseUIMenu.h"

struct ConfigDailyMissionRecord;

/// One mission's row.
class DailyTaskPopup_Item final : public BaseUIComp {
public:
    // Opposites: ShowProgress activates one and hides the other, depending on whether the mission
    // is claimed.
    Handle<SceneObject> ClaimedText, UnClaimObject;
    Handle<Button> ClaimButton;
    Handle<Label> PriceText;
    Handle<Image> PriceIcon, ProgressBar;
    Handle<Label> ProgressText, TaskDescription;

    void ShowProgress(const ConfigDailyMissionRecord& mission);
};
BOOST_DESCRIBE_STRUCT(DailyTaskPopup_Item, (),
                      (ClaimedText, UnClaimObject, ClaimButton, PriceText, PriceIcon, ProgressBar, ProgressText,
                       TaskDescription))

/// The day's missions. Once all are claimed, a video starts them over.
class DailyTaskPopup final : public BaseUIMenu {
public:
    // The pattern for the rows. It is hidden once they are copied, and its parent is hidden when
    // all missions are claimed.
    Handle<DailyTaskPopup_Item> DailyTaskItemPrefab;
    Handle<Button> RefreshTasks, BackButton;

    // Relies on OnWake having built the rows, since Refresh looks up one for each mission.
    void Init(const MenuParams&) override { Refresh(); }
    void HandleSafeChoice() override { OnBack(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClaim(const ConfigDailyMissionRecord& mission);
    void OnRefreshTasks();
    void OnBack();

    // In the order of the mission table. Refresh pairs rows with missions by position alone, so
    // the two must not be reordered separately.
    std::vector<Handle<DailyTaskPopup_Item>> mItemList;
};
BOOST_DESCRIBE_STRUCT(DailyTaskPopup, (BaseUIMenu), (DailyTaskItemPrefab, RefreshTasks, BackButton))

/// Shows its object while a mission can be claimed.
class DailyTaskNotification final : public Behaviour {
private:
    void OnWake() override;
    void Refresh();
};
BOOST_DESCRIBE_STRUCT(DailyTaskNotification, (), ())
