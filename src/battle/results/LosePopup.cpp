/*
 * Shows a countdown during which the player can earn a revive. An earned video revives the team
 * and closes the popup; running out of time, pressing the menu button or having no revive left all
 * end in `Exit`. From there a survival run with defeated opponents goes on to the win popup, and
 * otherwise the battle is left through `BattleExit`. The menu button's scale, not its active
 * state, tells whether leaving is offered yet.
 */
#include "battle/results/LosePopup.h"

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "battle/results/BattleExit.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/widgets/TitleClearance.h"
#include "platform/Tween.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"
#include "services/remoteconfig/GameRemoteConfig.h"

REGISTER_COMPONENT(LosePopup)

namespace {

// Equals the shortest time the HUD holds its verdict, 2 + 0.5 seconds. A verdict clip longer than
// 2 seconds would outlast it.
constexpr float VERDICT_SECONDS = 2.5f;
// The exit button's scale is set to 0 or 1, so anything above this counts as shown.
constexpr float SHOWN_SCALE = 0.9f;
constexpr float SHAKE_SECONDS = 5, SHAKE_STRENGTH = 8, SHAKE_VIBRATO = 80, SHAKE_RANDOMNESS = 90;
constexpr int MAX_SUGGESTIONS = 3;

/// The cheapest first.
auto LockedFighters(CurrencyType currency) {
    return ConfigDataManager::fightertypeList[currency] | std::views::filter([](const ConfigFighterRecord* fighter) {
               return !GameData::I().IsUnlockedFighter(fighter->id);
           });
}

}  // namespace

void LosePopup::OnWake() {
    ButtonMenu->Clicked.Subscribe(this, &LosePopup::Exit);
    ButtonReborn->Clicked.Subscribe(this, &LosePopup::ShowAds);
    if (ButtonButtonFastForward) ButtonButtonFastForward->Clicked.Subscribe(this, [this] { --mRemainTime; });
}

void LosePopup::OnLateFrame() {
    // The window can change its shape under the popup.
    if (mFittedFor != Canvas::Size()) KeepTitleClear();
}

void LosePopup::KeepTitleClear() {
    mFittedFor = Canvas::Size();
    KeepTitleClearOf(*Body, *Title, BattleMenu::I().NameAndKiRects(), Object().WorldRect().Min.y);
}

void LosePopup::Init(const MenuParams&) {
    // Undoes the fade from an earlier `Exit`, in case the same popup is opened again.
    Object().Get<Fader>()->Alpha = 1;
    KeepTitleClear();
    SetButtonsActive(true);
    mRebornCheckThread.Stop();
    if (BattleManager::I().CanReborn()) {
        mRebornCheckThread = StartRoutine(CRCountDown());
    } else {
        // With no revive to offer there is nothing to count down, so the popup leaves at once.
        Exit();
    }
}

void LosePopup::HandleSafeChoice() {
    if (ButtonMenu->Object().LocalScale().x > SHOWN_SCALE) Exit();
}

void LosePopup::SetButtonsActive(bool active) const {
    for (const Handle<Button>& button : {ButtonMenu, ButtonReborn, ButtonButtonFastForward}) {
        if (button) button->Object().SetActive(active);
    }
}

Routine LosePopup::CRCountDown() {
    SetExitShown(false);
    Tween::StopAll(ButtonReborn->Object(), true);
    bool isShaking = false;
    for (mRemainTime = MaxAdsWaitTime; mRemainTime > 0;) {
        mRemainTime -= Time::Delta();
        // Compares with a threshold instead of an exact moment, because the fast forward can skip
        // from 2.5 to 1.5. `exchange` lets the block run once per countdown. Without skipping, the
        // exit appears about 3 of the 5 seconds in.
        if (mRemainTime < MaxExitWaitTime && !std::exchange(isShaking, true)) {
            SetExitShown(true);
            Tween::Shake(ButtonReborn->Object(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Play();
        }
        // Clamped because the last step, or a fast forward, can take the time below 0.
        AdsWaitTimeImage->FillAmount = Clamp01(mRemainTime / MaxAdsWaitTime);
        co_await NextFrame();
    }
    Exit();
}

void LosePopup::ShowAds() {
    // The countdown goes on if no video could be offered, and stops otherwise, so that it cannot
    // end the battle during the video.
    if (OfferRewardedVideo(UIIdentifier, [this](bool earned) { OnVideoEnded(earned); })) mRebornCheckThread.Stop();
}

void LosePopup::OnVideoEnded(bool earned) {
    // The player may have left while a slow video was on its way.
    if (!IsRunning() || BattleExit::IsUnderWay()) return;
    // The countdown was stopped for the video and does not resume, so the exit has to be shown
    // here, even if its time had not come.
    if (!earned) return SetExitShown(true);
    BattleManager::I().Reborn();
    Pop();
}

void LosePopup::Exit() {
    // Also protects `Forfeit` below, which would otherwise report a lost tournament match again.
    if (BattleExit::IsUnderWay()) return;
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    mRebornCheckThread.Stop();
    SetButtonsActive(false);

    const bool isSurvival = GameData::I().CurrentGameMode() == GameMode::SURVIVAL;
    // The player's first battle skips this branch and leaves the battle, even in survival.
    if (!BattleExit::IsFirstBattle() && isSurvival && BattleManager::I().GetDefeatNumber() > 0) {
        Pop();
        CanvasManager::Push(GlobalInfo::UIPopupWin);
        return;
    }

    Object().Get<Fader>()->Alpha = 0;
    BattleMenu::I().PlayLoseEffect();
    // `OnArrival` is a static function, as this popup has been closed by the time it runs.
    BattleExit::Begin({.Location = UIIdentifier,
                       .Menu = BattleExit::Forfeit(),
                       .Delay = VERDICT_SECONDS,
                       .Track = GameTracking::TrackLoseMode,
                       .OnArrival = ShowSuggestCharacter});
}

void LosePopup::ShowSuggestCharacter() {
    MenuParams suggestions;
    const auto suggestCheapest = [&](CurrencyType currency, int balance) {
        // Not const, because a filter view can only be read through a mutable object.
        auto locked = LockedFighters(currency);
        // Only the cheapest is tried: if it costs 500 and the balance is 400, this currency
        // suggests nobody.
        if (!locked.empty() && locked.front()->unlock_price <= balance) suggestions.Add(locked.front());
    };
    const GameData& player = GameData::I();
    suggestCheapest(CurrencyType::ZENIE, player.GetSoftCurrency());
    suggestCheapest(CurrencyType::DIAMOND, player.GetHardCurrency());
    if (GameRemoteConfig::I().CasinoSpecialReward) suggestCheapest(CurrencyType::CASINO, player.CasinoSpinTime());
    // Ad fighters only fill the places left: after two affordable ones, a single ad fighter is
    // added.
    for (const ConfigFighterRecord* fighter : LockedFighters(CurrencyType::ADS)) {
        if (suggestions.Count() < MAX_SUGGESTIONS) suggestions.Add(fighter);
    }
    if (suggestions.Count() > 0) CanvasManager::Push(GlobalInfo::UIPopupSuggestCharacter, suggestions);
}
