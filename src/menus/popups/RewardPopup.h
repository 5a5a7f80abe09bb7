#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// Shows a reward that has been granted: `{RewardType, amount, action}`. The action, which may be null, runs after
/// the popup has closed.
class RewardPopup final : public BaseUIMenu {
public:
    /// From the smallest pile to the largest.
    using Piles = std::array<Sprite, 4>;

    Handle<Button> CloseButton;
    /// By `RewardType`.
    std::vector<Handle<SceneObject>> RewardTypeObject;
    Handle<Image> GoldBigIcon, DiamondBigIcon, CharacterIcon;
    /// For gold, and for diamonds.
    std::vector<Handle<Label>> RewardAmount;
    Piles GoldSprites, DiamondSprites;
    /// All but the backdrop, lowered and shrunk as one where the title would cover the top of the screen behind.
    Handle<SceneObject> Body;
    /// By `RewardType`, for those that are shown.
    std::vector<Handle<Label>> Titles;

    void Init(const MenuParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override { CloseButton->Clicked.Subscribe(this, &RewardPopup::Pop); }
    void OnLateFrame() override;
    void KeepTitleClear(const Label& title);

    Action mCallback;
    Handle<Label> mShownTitle;
    /// The canvas for which the title was last kept clear.
    Vec2 mFittedFor;
};
BOOST_DESCRIBE_STRUCT(RewardPopup, (BaseUIMenu),
                      (CloseButton, RewardTypeObject, GoldBigIcon, DiamondBigIcon, CharacterIcon, RewardAmount,
                       GoldSprites, DiamondSprites, Body, Titles))
