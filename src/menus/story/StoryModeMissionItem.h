#pragma once

#include "foundation/data/ConfigAssets.h"
#include "foundation/framework/BaseUIMenu.h"

/// One stop on the story's map. It is grey until `UpdateStatus` finds it open.
class StoryModeMissionItem final : public BaseUIComp {
public:
    Handle<Label> CommingSoonText;
    Handle<Button> ClickButton;
    Handle<SceneObject> UnclaimedNotice, StarImageHolder;
    std::vector<Handle<Image>> ProgressStarImage;
    Handle<SceneObject> NormalHolder;
    Handle<Label> LevelText;
    Handle<Image> NormalImage;
    Handle<SceneObject> BossHolder;
    Handle<Image> BossImage, BossImage_CharacterIcon;
    /// The key that opens the tile while its mission is the next one.
    Handle<SceneObject> ShortcutKey;

    int MissionLevel = 0;
    /// Null for the last tile, which announces more missions.
    const StoryModeMission* Data = nullptr;

    void SetData(int index, const StoryModeMission* mission);
    void UpdateStatus(int progress);
    /// Whether the mission is cleared and the player went without the fighter that it offered.
    bool HasUnclaimedFighter(int progress) const;
    /// How far along the canvas something there must move to stand that far to the left of the boss who stands on
    /// the tile: 0 if it is clear of him, or if there is none.
    float ShiftClearOfBoss(const Rect& rect, float gap) const;

private:
    void OnWake() override;
    void SetFinish(Material finish);
};
BOOST_DESCRIBE_STRUCT(StoryModeMissionItem, (),
                      (CommingSoonText, ClickButton, UnclaimedNotice, StarImageHolder, ProgressStarImage, NormalHolder,
                       LevelText, NormalImage, BossHolder, BossImage, BossImage_CharacterIcon, ShortcutKey))
