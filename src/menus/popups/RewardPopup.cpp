/*
 * Turns a reward type and an amount into one visible object with its picture, amount and title,
 * and keeps that title clear of what the screen behind shows at its top. `Init` fills the popup
 * and fits the title, `OnLateFrame` fits it again when the canvas has changed size, and `Pop`
 * closes the popup and then runs the callback.
 */
#include "menus/popups/RewardPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/ExtensionMethods.h"
#include "foundation/widgets/TitleClearance.h"
#include "menus/home/TopBar.h"

namespace {

enum Param { TYPE, AMOUNT, ACTION, PARAM_COUNT };

/// The largest amounts that the three smaller piles stand for.
using PileLimits = std::array<int, 3>;
constexpr PileLimits GOLD_PILES = {20, 80, 250};
constexpr PileLimits DIAMOND_PILES = {10, 30, 190};

// The search finds the first limit that is not below the amount, so a limit itself still belongs
// to the smaller pile: 80 gold gives index 1, 81 gives 2, and anything above 250 gives 3, the last
// of the four sprites.
Sprite PileFor(int amount, const PileLimits& limits, const RewardPopup::Piles& piles) {
    return piles.at(std::ranges::lower_bound(limits, amount) - limits.begin());
}

}  // namespace

REGISTER_COMPONENT(RewardPopup)

void RewardPopup::Init(const MenuParams& initParams) {
    for (const Handle<SceneObject>& object : RewardTypeObject) object->SetActive(false);
    // Cleared before the early returns, so that `OnLateFrame` does not fit the title of an earlier
    // reward.
    mShownTitle = nullptr;
    // Taken before the reward type is looked at, because an unsupported type closes the popup
    // through `Pop`, which still runs the action.
    mCallback = initParams.ActionAt(ACTION);
    if (!initParams.Require(PARAM_COUNT, "RewardPopup")) return;

    const RewardType type = initParams.Get<RewardType>(TYPE);
    const int amount = initParams.Get<int>(AMOUNT);
    switch (type) {
        case RewardType::ZENIE: GoldBigIcon->Picture = PileFor(amount, GOLD_PILES, GoldSprites); break;
        case RewardType::DIAMOND: DiamondBigIcon->Picture = PileFor(amount, DIAMOND_PILES, DiamondSprites); break;
        // For a character the second parameter is the fighter's id, not an amount.
        case RewardType::CHARACTER: CharacterIcon->Picture = ConfigDataManager::Fighter(amount).avatar_full; break;
        default: Log::Error("Not support reward"); return Pop();
    }
    // `RewardAmount` has labels for gold and diamonds only, so a character must not reach this
    // `at`.
    if (type != RewardType::CHARACTER) RewardAmount.at(IndexOf(type))->Text = std::to_string(amount);
    RewardTypeObject.at(IndexOf(type))->SetActive(true);
    mShownTitle = Titles.at(IndexOf(type));
    KeepTitleClear(*mShownTitle);
}

void RewardPopup::OnLateFrame() {
    // The window can change its shape under the popup.
    if (mShownTitle && mFittedFor != Canvas::Size()) KeepTitleClear(*mShownTitle);
}

void RewardPopup::KeepTitleClear(const Label& title) {
    // Noted on each fit, including the one from `Init`, so that `OnLateFrame` does nothing until
    // the size differs again.
    mFittedFor = Canvas::Size();
    // The balances and the logo at the top of the screen behind.
    std::vector<Rect> top;
    if (const Handle<BaseUIMenu> screen = CanvasManager::GetCurrentMenu(eUILayer::Menu)) {
        if (const Handle<TopBar> balances = screen->Object().GetInChildren<TopBar>()) {
            for (const SceneObject& balance : balances->Object().Children()) top.push_back(balance.WorldRect());
        }
        if (const Handle<SceneObject> logo = TranformExtensions::FindDeepChild(screen->Object(), "Logo"))
            top.push_back(logo->WorldRect());
    }
    KeepTitleClearOf(*Body, title, top, Object().WorldRect().Min.y);
}

void RewardPopup::Pop() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    BaseUIMenu::Pop();
    // The member is emptied before the call, so the action runs once at most, and one that opens
    // this popup again does not lose the new callback.
    if (const Action action = std::exchange(mCallback, nullptr)) action();
}
