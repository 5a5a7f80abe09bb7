/*
 * Gives a fixed amount of gold or diamonds each time a cooldown has run out; the due time lives in
 * GameData, not on the card. Claiming adds the currency, starts the cooldown and redraws, after
 * which the frame update keeps the countdown current.
 */
#include "menus/store/IAPStoreFreeItem.h"

#include "foundation/data/GameData.h"
#include "menus/MenuButtons.h"

namespace {

// Empty for every other reward type, which makes such a card never ready.
std::optional<DateTime> NextFreeTime(RewardType type) {
    if (type == RewardType::ZENIE) return GameData::I().NextFreeZenieTime();
    if (type == RewardType::DIAMOND) return GameData::I().NextFreeDiamondTime();
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(IAPStoreFreeItem)

bool IAPStoreFreeItem::IsReady(RewardType type) {
    const std::optional<DateTime> time = NextFreeTime(type);
    return time && *time <= Utility::GetCurrentTime();
}

void IAPStoreFreeItem::OnWake() {
    RewardAmount->Text = fmt::format("x{}", Amount());
    PackButton->Clicked.Subscribe(this, &IAPStoreFreeItem::Claim);
}

// Redraws only while the button is off: that moves the countdown on and brings the button back
// when the time has come.
void IAPStoreFreeItem::OnFrame() {
    if (!PackButton->Interactable) UpdateUI();
}

void IAPStoreFreeItem::UpdateUI() const {
    const bool isReady = IsReady(FreeRewardType);
    const std::optional<DateTime> time = NextFreeTime(FreeRewardType);
    SetUsable(*PackButton, isReady);
    ClockImage->Object().SetActive(!isReady);
    ButtonText->Text = isReady ? "CLAIM" : Utility::TimeFormat(time ? Utility::SecondsUntil(*time) : 0);
}

int IAPStoreFreeItem::Amount() const {
    if (FreeRewardType == RewardType::ZENIE) return FreeZenieAmount;
    return FreeRewardType == RewardType::DIAMOND ? FreeDiamondAmount : 0;
}

// Does not test the time itself; it relies on `UpdateUI` having made the button unusable until the
// gift is due.
void IAPStoreFreeItem::Claim() {
    if (FreeRewardType == RewardType::ZENIE) {
        GameData::I().AddSoftCurrency(FreeZenieAmount);
        GameData::I().UseFreeZenie(FreeZenieCooldownTime);
    } else if (FreeRewardType == RewardType::DIAMOND) {
        GameData::I().AddHardCurrency(FreeDiamondAmount);
        GameData::I().UseFreeDiamond(FreeDiamondCooldownTime);
    }
    UpdateUI();
}
