#pragma once

#include "foundation/data/RewardData.h"
#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

class BattleInformation;

/// Rates a won story battle, pays the mission's reward for its first win, saves the progress and returns to the map.
class WinStoryPopup final : public BaseUIMenu {
public:
    std::vector<Handle<Image>> StoryRankFXImage, StoryRankImage;
    Handle<Button> ExitButton, AdsButton;
    Handle<Label> TextExitButton, TextAdsButton;

    /// The cards: the player's team, then the opponent's.
    std::vector<Handle<SceneObject>> CharacterAvatarObj;
    std::vector<Handle<Image>> HeroBackground, HeroImage;
    std::vector<Handle<SceneObject>> DeadIcon;
    std::vector<Handle<Label>> HeroName;

    Handle<SceneObject> NoRewardNotice;
    /// The plain reward, and the one for a video.
    std::array<Handle<SceneObject>, 2> RewardArea;
    /// Gold, diamonds and a fighter in the first area, then the same in the second.
    std::vector<Handle<SceneObject>> RewardTypeObject;
    std::vector<Handle<Image>> RewardImage;
    std::vector<Handle<Label>> RewardAmount;
    /// By area.
    std::array<Sprite, 2> GoldSprites, DiamondSprites;

    void Init(const MenuParams& initParams) override;

private:
    enum Area { PLAIN, FOR_VIDEO };

    void OnWake() override;
    void ShowTeam(const BattleInformation& side, int firstCard, float portraitScale) const;
    void ShowStars() const;
    void ShowOffer() const;
    void ShowReward(Area area) const;
    bool IsOnOffer(Area area) const;
    int AmountIn(Area area) const;

    void ChooseNormalReward() { Settle(PLAIN); }
    void ChooseDoubleReward();
    /// Grants what that area offers, and leaves.
    void Settle(Area area);
    void SaveStoryMode() const;
    void ToStoryMenu() const;

    int mMissionStar = 0;
    std::optional<RewardData> mReward;
    bool mViewAdsReward = false;
    bool mIsSettled = false;
};
BOOST_DESCRIBE_STRUCT(WinStoryPopup, (BaseUIMenu),
                      (StoryRankFXImage, StoryRankImage, ExitButton, AdsButton, TextExitButton, TextAdsButton,
                       CharacterAvatarObj, HeroBackground, HeroImage, DeadIcon, HeroName, NoRewardNotice, RewardArea,
                       RewardTypeObject, RewardImage, RewardAmount, GoldSprites, DiamondSprites))
