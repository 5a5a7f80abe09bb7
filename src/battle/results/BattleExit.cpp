/*
 * Takes the player from the battle back to a menu in one routine. It waits out the delay, reports
 * the result, may show an ad, unloads the scene, and only then clears the screens and opens the
 * menu. The handle of that routine is the sole record that an exit is running, and `Begin` ignores
 * requests while it is set.
 */
#include "battle/results/BattleExit.h"

#include "battle/PreBattleMenu.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/tournament/TournamentManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace {

RoutineHandle sUnloading;

// Takes the request by value, so its texts and callbacks live on in the routine after the asking
// screen has closed.
Routine CRUnloadBattleScene(BattleExit exit) {
    if (exit.Delay > 0) co_await WaitForSeconds(exit.Delay);
    if (exit.Track) exit.Track();
    if (!exit.HasWatchedVideo && GameManager::CanShowInterstitial()) {
        if (!AdsManager::I().IsAdsRemoved()) GameTracking::TrackAdsTryView(AdsType::Interstitial, exit.Location);
        AdsManager::I().ShowInterstitial(nullptr, exit.Location);
    }

    Time::SetScale(1);
    const Scenes::Operation unloading = Scenes::UnloadAsync(PreBattleMenu::BATTLE_SCENE);
    while (!unloading.IsDone()) co_await NextFrame();

    PreBattleMenu::DeleteCache();
    Scenes::SetActive(PreBattleMenu::MAIN_SCENE);
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::SetRenderCamera(GameManager::I().UICamera);
    AdsManager::I().ShowBanner();
    // Pushed after the layers are emptied, or it would be closed with them.
    CanvasManager::Push(exit.Menu);
    GameData::I().ResetCurrentBooster();
    // Comes last, so that a popup opened here lies over the new menu and is not swept away.
    if (exit.OnArrival) exit.OnArrival();
}

}  // namespace

void BattleExit::Begin(BattleExit exit) {
    // On the game's manager, because the screen that asks is closed along the way.
    if (!IsUnderWay()) sUnloading = GameManager::I().StartRoutine(CRUnloadBattleScene(std::move(exit)));
}

bool BattleExit::IsUnderWay() {
    return static_cast<bool>(sUnloading);
}

// Does more than name a menu: in a tournament each call reports a lost match, so call it once per
// battle, and only when no exit is under way.
std::string BattleExit::Forfeit() {
    if (IsFirstBattle()) {
        GameData::I().SetCurrentGameMode(GameMode::STORY);
        return GlobalInfo::UIMenuMain;
    }
    switch (GameData::I().CurrentGameMode()) {
        case GameMode::TOURNAMENT: TournamentManager::I().OnMatchResult(false); return GlobalInfo::UIMenuTournament;
        case GameMode::STORY: return GlobalInfo::UIMenuStoryMode;
        default: return GlobalInfo::UIMenuChooseFighter;
    }
}

bool BattleExit::IsFirstBattle() {
    return GameData::I().GetMatchCount() == 1;
}
