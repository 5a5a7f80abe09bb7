#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

/// Offers the battle's one revive for a video while a countdown runs, and otherwise leaves the battle. Its object has a
/// `Fader`, by which it gives way to the HUD's verdict while it still keeps fingers off the controls.
class LosePopup final : public BaseUIMenu {
public:
    static constexpr float MaxAdsWaitTime = 5;
    /// The exit is shown for the countdown's last seconds.
    static constexpr float MaxExitWaitTime = 2;

    Handle<Image> AdsWaitTimeImage;
    Handle<Button> ButtonMenu, ButtonReborn;
    /// Optional: takes a second off the countdown.
    Handle<Button> ButtonButtonFastForward;
    /// All but the backdrop, lowered as one where the title would cover the names at the top of the HUD.
    Handle<SceneObject> Body;
    Handle<Label> Title;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override;

    /// Offers up to three locked fighters that the player can afford, or can unlock with ads.
    static void ShowSuggestCharacter();

private:
    void OnWake() override;
    void OnLateFrame() override;
    void KeepTitleClear();
    Routine CRCountDown();
    void ShowAds();
    void OnVideoEnded(bool earned);
    void Exit();
    void SetExitShown(bool shown) const { ButtonMenu->Object().SetLocalScale(shown ? 1 : 0); }
    void SetButtonsActive(bool active) const;

    RoutineHandle mRebornCheckThread;
    float mRemainTime = -1;
    /// The canvas for which the title was last kept clear.
    Vec2 mFittedFor;
};
BOOST_DESCRIBE_STRUCT(LosePopup, (BaseUIMenu),
                      (AdsWaitTimeImage, ButtonMenu, ButtonReborn, ButtonButtonFastForward, Body, Title))
