/*
 * Drives the screens on which ads and purchases appear: tips that turn by click or time, dialogs
 * that can be dismissed, and a clip that counts down to its reward. The owners of these screens
 * subscribe to their events and decide what follows.
 */
#include "platform/sdk/standins/ServiceScreens.h"

#include "platform/Assets.h"
#include "platform/Input.h"

namespace Sdk {

REGISTER_COMPONENT(ServiceCanvas)
REGISTER_COMPONENT(Placard)
REGISTER_COMPONENT(ServiceDialog)
REGISTER_COMPONENT(RewardedClip)
REGISTER_COMPONENT(PurchaseDialog)

void Placard::OnWake() {
    Surface->Clicked.Subscribe(this, &Placard::ShowNext);
    ShowNext();
}

void Placard::OnFrame() {
    if (Time::UnscaledNow() - mShownAt >= SecondsPerTip) ShowNext();
}

void Placard::ShowNext() {
    if (Tips->empty()) return;
    // The counter runs on across placards and wraps by the number of tips: with 3 tips, a count of
    // 4 shows index 1.
    const Tip& tip = (*Tips)[sNextTip++ % Tips->size()];
    Title->Text = tip.Title;
    Text->Text = tip.Text;
    Picture->Picture = tip.Picture;
    mShownAt = Time::UnscaledNow();
}

void ServiceDialog::OnWake() {
    for (const Handle<Button>& button : DismissButtons) button->Clicked.Subscribe(this, &ServiceDialog::Dismiss);
}

void ServiceDialog::OnEnable() {
    // Held from enabling to disabling, so a hidden dialog does not take the back key.
    mBackKey.emplace([this] { return &Object(); }, [this] { Dismiss(); });
}

void ServiceDialog::OnDisable() {
    mBackKey.reset();
}

void RewardedClip::OnFrame() {
    // Time is counted in frames of a fixed step. With 1.5 of 6 seconds remaining, the bar is at
    // 0.75 and the label says 2.
    const float remaining = std::max(Seconds - static_cast<float>(++mFrames) * Time::FIXED_STEP, 0.0f);
    Progress->FillAmount = 1 - remaining / Seconds;
    Countdown->Text = fmt::format("REWARD IN {}", std::ceil(remaining));
    // The clamp above makes the comparison with zero exact. WhilePlaying doubles as the mark that
    // Finished has not been raised, so later frames do not raise it again.
    if (remaining == 0 && WhilePlaying->IsActive()) {
        WhilePlaying->SetActive(false);
        WhenFinished->SetActive(true);
        Finished.Raise();
    }
}

}  // namespace Sdk
