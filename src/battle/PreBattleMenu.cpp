/*
 * Runs the step between choosing teams and fighting. Enabling the menu fills the opponent's gaps
 * in the shared team data, draws both teams, then starts a routine that loads the battle scene
 * while the match is counted. The routine waits for both the scene and a minimum display time
 * before it starts the battle. A surplus copy of the menu skips all of this and only pops itself.
 */
#include "battle/PreBattleMenu.h"

#include "battle/BattleManager.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/widgets/Portrait.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/team/ChooseFighterMenu.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

REGISTER_COMPONENT(PreBattleMenu)

namespace {

constexpr double SHORTEST_SECONDS = 1;
constexpr float LARGE_PORTRAIT_SCALE = 2.3f;

// Works on a copy of the fighter list and drops whoever is already on either team, so that no
// fighter appears twice. With players {4, 6, -1} and opponents {-1, 8, -1}, slot 0 gets a random
// fighter other than 4, 6 and 8, slot 1 keeps 8, and slot 2 stays empty because the player's is.
void CompleteOpponents(const TeamIds& player, TeamIds& opponents) {
    std::vector<int> free = ConfigDataManager::availableFighters;
    std::erase_if(free, [&](int id) { return std::ranges::count(player, id) + std::ranges::count(opponents, id) > 0; });
    for (std::size_t slot = 0; slot < player.size(); ++slot) {
        if (player[slot] < 0 || opponents[slot] >= 0) continue;
        opponents[slot] = free.at(Random::Int(0, static_cast<int>(free.size())));
        std::erase(free, opponents[slot]);
    }
}

// Costs one free try per match, however many of the team are locked. Empty slots count as
// unlocked.
void UseTrialIfLocked(const TeamIds& player) {
    if (std::ranges::all_of(player, [](int id) { return id < 0 || GameData::I().IsUnlockedFighter(id); })) return;
    DailyTaskManager::I().UseFreeTry();
    ChooseFighterMenu::FreeTryAdsActivated = false;
}

void CountMatch(GameMode mode) {
    if (mode == GameMode::VERSUS) DailyTaskManager::I().UpdateMissionProgress(DailyMission::PLAY_VERSUS, 1);
    if (mode == GameMode::TOURNAMENT) DailyTaskManager::I().UpdateMissionProgress(DailyMission::PLAY_TOURNAMENT, 1);
    // Reads the current mission, so in story mode it must be set before this menu is pushed.
    if (mode == GameMode::STORY) GameData::I().AddStoryMissionPlayTime(StoryModeMenu::CurrentMission->MissionID);
    if (mode != GameMode::TRAINING) GameData::I().StartBattle();
}

}  // namespace

void PreBattleMenu::OnEnable() {
    // Decided before anything else, since a second pass would count the match twice and load the
    // scene again. `Init` does the closing.
    mIsSurplus = static_cast<bool>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuPreBattle));
    if (mIsSurplus) return;

    GameManager& game = GameManager::I();
    CompleteOpponents(game.P1FighterID, game.P2FighterID);
    UseTrialIfLocked(game.P1FighterID);
    ShowTeam(game.P1FighterID, P1Image, 0);
    ShowTeam(game.P2FighterID, P2Image, GlobalInfo::MaxChar);

    sForceLoadingTime = Time::Now() + SHORTEST_SECONDS;
    StartRoutine(CRLoadBattleScene());
    CountMatch(GameData::I().CurrentGameMode());
}

void PreBattleMenu::Init(const MenuParams&) {
    if (mIsSurplus) Pop();
}

void PreBattleMenu::ShowTeam(const TeamIds& ids, const std::vector<Handle<Image>>& portraits, int firstCard) const {
    for (int slot = 0; slot < GlobalInfo::MaxChar; ++slot) {
        // The portraits are stored in reverse: with three slots, slot 0 uses index 2. The cards
        // run forwards from `firstCard`.
        Image& portrait = *portraits.at(GlobalInfo::MaxChar - 1 - slot);
        Image& card = *AvatarBG.at(firstCard + slot);
        portrait.Object().SetActive(ids[slot] >= 0);
        card.Object().SetActive(ids[slot] >= 0);
        if (ids[slot] < 0) continue;

        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(ids[slot]);
        PlacePortrait(portrait, fighter.avatar_full, LARGE_PORTRAIT_SCALE);
        card.Tint = fighter.BackgroundColor;
        PlacePortrait(*SelectedCharacterSmallAvatar.at(firstCard + slot), fighter.avatar_full, 1);
    }
}

Routine PreBattleMenu::CRLoadBattleScene() {
    AdsManager::I().HideBanner();
    const Scenes::Operation loading = Scenes::LoadAsync(BATTLE_SCENE);
    while (!loading.IsDone()) co_await NextFrame();
    // Made active as soon as it is loaded, even if the minimum time still has to run out.
    Scenes::SetActive(BATTLE_SCENE);
    while (Time::Now() <= sForceLoadingTime) co_await NextFrame();

    CanvasManager::SetRenderCamera(nullptr);
    BattleManager::I().StartActionPhase();
    const TeamIds& team = GameManager::I().P1FighterID;
    GameData::I().SetLastSelectFighter(team);
    GameTracking::TrackPlayMode();
    GameTracking::TrackPlayedFighter(team);
}
