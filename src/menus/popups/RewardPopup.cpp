#include "menus/popups/RewardPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"

namespace {

enum Param { TYPE, AMOUNT, ACTION, PARAM_COUNT };

/// The largest amounts that the three smaller piles stand for.
using PileLimits = std::array<int, 3>;
constexpr PileLimits GOLD_PILES = {20, 80, 250};
constexpr PileLimits DIAMOND_PILES = {10, 30, 190};

Sprite PileFor(int amount, const PileLimits& limits, const RewardPopup::Piles& piles) {
    return piles.at(std::ranges::lower_bound(limits, amount) - limits.begin());
}

}  // namespace

REGISTER_COMPONENT(RewardPopup)

void RewardPopup::Init(const MenuParams& initParams) {
    for (const Handle<SceneObject>& object : RewardTypeObject) object->SetActive(false);
    mCallback = initParams.ActionAt(ACTION);
    if (!initParams.Require(PARAM_COUNT, "RewardPopup")) return;

    const RewardType type = initParams.Get<RewardType>(TYPE);
    const int amount = initParams.Get<int>(AMOUNT);
    switch (type) {
        case RewardType::ZENIE: GoldBigIcon->Picture = PileFor(amount, GOLD_PILES, GoldSprites); break;
        case RewardType::DIAMOND: DiamondBigIcon->Picture = PileFor(amount, DIAMOND_PILES, DiamondSprites); break;
        case RewardType::CHARACTER: CharacterIcon->Picture = ConfigDataManager::Fighter(amount).avatar_full; break;
        default: Log::Error("Not support reward"); return Pop();
    }
    if (type != RewardType::CHARACTER) RewardAmount.at(IndexOf(type))->Text = std::to_string(amount);
    RewardTypeObject.at(IndexOf(type))->SetActive(true);
}

void RewardPopup::Pop() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    BaseUIMenu::Pop();
    if (const Action action = std::exchange(mCallback, nullptr)) action();
}
