#pragma once

#include "platform/Input.h"
#include "platform/Ui.h"

namespace Sdk {

/// The canvas above the game, on which the stand-ins show what outside services would.
class ServiceCanvas final : public Behaviour {
public:
    Prefab Banner, Interstitial, RewardedClip, StoreDialog;
    Event<> FrameEnded;

private:
    void OnLateFrame() override { FrameEnded.Raise(); }
};
BOOST_DESCRIBE_STRUCT(ServiceCanvas, (), (Banner, Interstitial, RewardedClip, StoreDialog))

/// A playing tip in the place of an advertisement. A click turns to the next tip, and so does time.
class Placard final : public Behaviour {
public:
    struct Tip {
        std::string Title;
        std::string Text;
        Sprite Picture;
    };

    std::shared_ptr<const std::vector<Tip>> Tips;
    Handle<Label> Title, Text;
    Handle<Image> Picture;
    Handle<Button> Surface;
    float SecondsPerTip = 10;

private:
    void OnWake() override;
    void OnFrame() override;

    void ShowNext();

    /// Shared, so that each ad goes on where the last left off.
    static inline std::size_t sNextTip = 0;
    double mShownAt = 0;
};
BOOST_DESCRIBE_STRUCT(Placard::Tip, (), (Title, Text, Picture))
BOOST_DESCRIBE_STRUCT(Placard, (), (Tips, Title, Text, Picture, Surface, SecondsPerTip))

/// Something modal. While it is shown the back key is its own, and does not reach the game.
class ServiceDialog : public Behaviour {
public:
    std::vector<Handle<Button>> DismissButtons;
    /// Raised at most once, by the back key too. Whoever opened the dialog destroys it.
    Event<> Dismissed;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Dismiss() { std::exchange(Dismissed, {}).Raise(); }

    std::optional<Input::BackKeyAnswer> mBackKey;
};
BOOST_DESCRIBE_STRUCT(ServiceDialog, (), (DismissButtons))

/// A short clip that has to be sat through, and can be abandoned.
class RewardedClip final : public ServiceDialog {
public:
    float Seconds = 6;
    Handle<Image> Progress;
    Handle<Label> Countdown;
    Handle<SceneObject> WhilePlaying, WhenFinished;
    Event<> Finished;

private:
    void OnFrame() override;

    int mFrames = 0;
};
BOOST_DESCRIBE_STRUCT(RewardedClip, (ServiceDialog), (Seconds, Progress, Countdown, WhilePlaying, WhenFinished))

class PurchaseDialog final : public ServiceDialog {
public:
    Handle<Label> Title, Description, Price;
    Handle<Image> Icon;
    Handle<Button> BuyButton;
    /// `Waiting` takes the place of `Choices` from the player's decision to the store's answer.
    Handle<SceneObject> Choices, Waiting;
};
BOOST_DESCRIBE_STRUCT(PurchaseDialog, (ServiceDialog), (Title, Description, Price, Icon, BuyButton, Choices, Waiting))

}  // namespace Sdk
