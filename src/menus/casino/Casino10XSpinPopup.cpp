/*
 * Reveals the ten rewards one after another, and leaves a further spin to the casino menu by
 * clicking that menu's own buttons.
 */
#include "menus/casino/Casino10XSpinPopup.h"

#include "foundation/audio/AudioManager.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/casino/CasinoRewardItem.h"

namespace {
// The order in which CasinoMenu::ClaimTen passes them.
enum Param { PARENT, REWARDS };
constexpr float REVEAL_SECONDS = 0.3f;
}  // namespace

REGISTER_COMPONENT(Casino10XSpinPopup)

void Casino10XSpinPopup::OnWake() {
    NoButton->Clicked.Subscribe(this, &Casino10XSpinPopup::OnNo);
    YesDiamondButton->Clicked.Subscribe(this, [this] { SpinAgain(*mParent->HardCurrencyButton); });
    YesGoldButton->Clicked.Subscribe(this, [this] { SpinAgain(*mParent->SoftCurrencyX10Button); });
}

void Casino10XSpinPopup::Init(const MenuParams& initParams) {
    mParent = initParams.Get<Handle<CasinoMenu>>(PARENT);
    for (int index = 0; const auto& reward : initParams.Get<CasinoMenu::TenRewards>(REWARDS)) {
        CasinoRewardItem& item = *RewardObject.at(index);
        item.SetReward(reward.type, reward.amount());
        Tween::StopAll(item.Object());
        item.Object().SetLocalScale(0);
        // Each item starts as the one before it ends: the first at once, the tenth after 2.7
        // seconds.
        Tween::Scale(item.Object(), Vec3(1), REVEAL_SECONDS)
            .WithEase(Ease::OutBack)
            .WithDelay(REVEAL_SECONDS * index++)
            .Play();
    }
}

void Casino10XSpinPopup::OnNo() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void Casino10XSpinPopup::SpinAgain(const Button& button) {
    // Closes first; the click then runs the menu's handler, which takes the price and refuses
    // while the wheel is spinning.
    Pop();
    button.Click();
}
