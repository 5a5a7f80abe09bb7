#pragma once

#include "foundation/data/ConfigAssets.h"
#include "foundation/framework/BaseUIMenu.h"

class StoryModeMissionItem;

/// The story's map, and over it the detail of the mission that was tapped.
class StoryModeMenu final : public BaseUIMenu {
public:
    /// The mission of the next or the running story battle, in `GlobalInfo::GetConfigStoryMode`; null before the first.
    static inline const StoryModeMission* CurrentMission = nullptr;

    /// How the road climbs from the height of one tile (0) to that of the next (1) on its way across.
    Curve<float> DotConfig;
    Prefab DotPrefab;
    /// One for each stretch of road between two tiles. They receive the dots.
    std::vector<Handle<SceneObject>> DotObjs;
    Handle<SceneObject> MapScrollContent, PrefabStoryMission;
    /// By `StoryModeMission::MapId`.
    std::vector<Sprite> MapSprite;
    /// At least one more than there are missions.
    std::vector<Handle<StoryModeMissionItem>> StoryMission;
    std::vector<Handle<Image>> UnlockedMapImage;
    Handle<Button> BackButton, NextButton;
    Handle<SceneObject> MiniPopup;
    Handle<Image> MissionMapBackground;
    Handle<Label> MapLevelText;
    std::vector<Handle<Image>> LeftCharacter, RightCharacter;
    // These three go by `RewardType`.
    std::vector<Handle<SceneObject>> RewardObject;
    std::vector<Handle<Label>> RewardAmount;
    std::vector<Handle<Image>> RewardImage;
    Handle<SceneObject> WaitTimeLockObj, CurrentMissionIndicatorObj;

    static void SetNextMission(const StoryModeMission& mission) { CurrentMission = &mission; }

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }
    SceneObject& BackKeyView() override { return BackButton->Object(); }
    /// Shows the lock sign if the next mission must be waited for, and hides it otherwise.
    void UpdateLockTime();

private:
    void OnWake() override;
    void OnFrame() override;
    void LayDots(int segment);
    void PlaceOnTile(SceneObject& marker, int index) const;
    /// Puts the arrow over the tile, or beside the boss who stands on it.
    void PointAtTile(int index) const;
    void ShowDetail(bool show);
    void ShowReward(const RewardData& reward, bool isOnOffer);
    void OnMapClicked(int index);
    void ClaimByVideo(int index);
    void OnBack();
    void OnConfirm();

    int mLastDotCheck = 0;
    std::vector<std::vector<Handle<Image>>> mDotLineDict;
};
BOOST_DESCRIBE_STRUCT(StoryModeMenu, (BaseUIMenu),
                      (DotConfig, DotPrefab, DotObjs, MapScrollContent, PrefabStoryMission, MapSprite, StoryMission,
                       UnlockedMapImage, BackButton, NextButton, MiniPopup, MissionMapBackground, MapLevelText,
                       LeftCharacter, RightCharacter, RewardObject, RewardAmount, RewardImage, WaitTimeLockObj,
                       CurrentMissionIndicatorObj))

/// Marks the mission's detail.
class StoryMissionPopup final : public BaseUIComp {};
BOOST_DESCRIBE_STRUCT(StoryMissionPopup, (), ())
