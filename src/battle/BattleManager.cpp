/*
 * Drives a battle as a chain of coroutines and callbacks: the config loads, the arena and both
 * teams are built, the intro plays, and the HUD's ready effect is given the callback that lets the
 * fighters go. The tutorial's end and the revive enter the chain again at the intro. A new
 * survival wave skips it and swaps the enemy team alone. The two sides are members that outlast
 * their fighters, and the pool of unused fighter ids links team building, the drawing of waves and
 * the survival goal.
 */
#include "battle/BattleManager.h"

#include "battle/BattleCamera.h"
#include "battle/MapInfo.h"
#include "battle/hud/BattleMenu.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/AnimationIndex.h"
#include "fighters/Indicators.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "foundation/app/GameManager.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/story/StoryModeMenu.h"
#include "platform/Assets.h"
#include "platform/Ui.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"
#include "services/remoteconfig/GameRemoteConfig.h"

REGISTER_COMPONENT(BattleManager)

namespace {

/// What a side's KI cap holds beyond its fighters' own.
constexpr int BASE_KI = 50;
constexpr int PRE_BATTLE_AD_PERCENT = 50;
/// Survival is won once more fighters than this have been drawn.
constexpr int SURVIVAL_FIGHTERS = 11;
constexpr int COMEBACK_MATCH = 2;

constexpr float MUSIC_DELAY = 0.5f, INTRO_DELAY = 1, INTRO_SOUND_DELAY = 0.5f;
constexpr float FALLEN_FIGHTER_SECONDS = 1;
constexpr float NEXT_WAVE_DELAY = 1, BEATEN_WAVE_SECONDS = 3;

std::vector<CharacterInfo> LoadPowerLevels(int fighterId) {
    std::vector<CharacterInfo> levels;
    for (const std::string& name : ConfigDataManager::Fighter(fighterId).GetLevelData()) {
        levels.push_back(*Assets::Load<CharacterInfo>(fmt::format(GameConfig::FIGHTER_CONFIG_PATH, name)));
    }
    return levels;
}

/// A little in each frame, so that a team can enter a running fight without a hitch.
Routine CRPreloadLooks(TeamIds team) {
    // `team` is taken by value, since a coroutine can go on after its caller's arguments are gone.
    for (const int id : team) {
        co_await NextFrame();
        const std::vector<CharacterInfo> levels = LoadPowerLevels(id);
        for (const CharacterInfo& level : levels) {
            co_await NextFrame();
            Prefab(level.animatorController).Preload();
        }
    }
}

void FillKiPool(BattleInformation& side, bool toTheBrim) {
    // Three fighters with a `maxKI` of 100 each make a cap of 350, and a side that is not filled
    // to the brim gets 175. The cap is in place before `SetKI` runs. The side needs at least one
    // fighter, or `CurrentCharacter()` throws.
    int cap = BASE_KI;
    for (const auto& fighter : side.CharacterList) cap += RoundToInt(fighter->currentPowerData().maxKI);
    side.TotalMaxKi = static_cast<float>(cap);
    side.CurrentCharacter()->SetKI(static_cast<float>(toTheBrim ? cap : cap / 2));
}

bool ShareAFighter(const BattleInformation& one, const BattleInformation& other) {
    const auto id = &BaseCharacter::CharacterId;
    return std::ranges::find_first_of(one.CharacterList, other.CharacterList, {}, id, id) != one.CharacterList.end();
}

}  // namespace

void BattleManager::StartActionPhase() {
    StartRoutine(CRStartActionPhase());
}

Routine BattleManager::CRStartActionPhase() {
    // `InitBattle` reads the arenas and the fighters from the config, so nothing is built before
    // it is ready.
    ConfigDataManager::I().Init();
    while (!ConfigDataManager::I().InitDone()) co_await NextFrame();

    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::Push(GlobalInfo::UIMenuBattle);
    InitBattle();
    co_await NextFrame();
    CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
    ShowPreBattleAd();
    co_await NextFrame();
    co_await StartFight();
}

void BattleManager::ShowPreBattleAd() {
    // The remote switch, the draw and the manager's own check must all agree: a draw of 49 lets
    // the ad through, 50 does not.
    if (!GameRemoteConfig::I().PreBattleAdsFeature || Random::Int(0, 100) >= PRE_BATTLE_AD_PERCENT ||
        !GameManager::CanShowInterstitial()) {
        return;
    }
    AdsManager& ads = AdsManager::I();
    if (!ads.IsAdsRemoved()) GameTracking::TrackAdsTryView(AdsType::Interstitial, GlobalInfo::UIMenuPreBattle);
    // Time stops only if the call reports an ad, because it is the ad's callback that starts time
    // again.
    if (ads.ShowInterstitial([] { Time::SetScale(1); }, GlobalInfo::UIMenuPreBattle)) Time::SetScale(0);
}

void BattleManager::InitBattle() {
    const GameData& progress = GameData::I();
    AdsManager::I().HideBanner();
    // The order matters from here on: the sides need their HUD before a team is built, and the
    // teams need the map for their spawn points and the full pool to cross their ids off.
    PlayerInfo.SetSide(true);
    NPCInfo.SetSide(false);

    const auto& arenas = ConfigDataManager::configBattleMap->records;
    const bool isStory = progress.CurrentGameMode() == GameMode::STORY;
    const ConfigBattleMapRecord& arena =
        isStory ? arenas.at(StoryModeMenu::CurrentMission->MapId) : Random::Pick(arenas);
    currentMap = Prefab(fmt::format(GameConfig::MAP_PATH, arena.prefab)).Instantiate()->Get<MapInfo>();

    remainFighters = ConfigDataManager::availableFighters;
    CreatePlayer();
    CreateNPC();
    Init2ndTime(false);
    BattleCamera::I().Init(*currentMap);

    // Leaves the countdown at -1, so the damage does not rise in training or in the battle that
    // opens with the tutorial.
    if (progress.CurrentGameMode() == GameMode::TRAINING || !progress.IsDoneTutorial()) return;
    x2DamageTimeCount = GlobalInfo::x2DamageTime;
    if (progress.GetMatchCount() == COMEBACK_MATCH) TutorialManager::I().TrackComeBack();
}

void BattleManager::CreatePlayer() {
    CreateTeam(PlayerInfo, NPCInfo, GameManager::I().P1FighterID, Prefab(GameConfig::PLAYER_PREFAB_PATH),
               currentMap->p1SpawmPoint->Position());
}

void BattleManager::CreateNPC() {
    CreateTeam(NPCInfo, PlayerInfo, GameManager::I().P2FighterID, Prefab(GameConfig::NPC_PREFAB_PATH),
               currentMap->p2SpawmPoint->Position());
}

void BattleManager::CreateTeam(BattleInformation& side, BattleInformation& otherSide, const TeamIds& ids,
                               const Prefab& fighter, Vec3 spawnPoint) {
    fighter.Preload();
    // Asked for with every team, so that a new wave does not push the calls at the end out of memory.
    Prefab(std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIMenuBattle).Preload();
    side.Reset();
    for (const int id : ids) {
        // A negative id is an empty place. The first fighter to be built becomes the current one,
        // as `Reset` put the index at 0.
        if (id < 0) continue;
        std::erase(remainFighters, id);
        ConfigDataManager::Fighter(id).avatar_full.Preload();
        BaseCharacter& member = *side.CharacterList.emplace_back(fighter.Instantiate()->Get<BaseCharacter>());
        member.InitFighter(id, side, otherSide, LoadPowerLevels(id));
        member.Object().SetPosition(spawnPoint);
        if (member.IsAssist()) member.HideCharacter();
    }
    side.UpdateCharacterUI(side.CharacterList, side.CurrentCharacterIndex);
}

void BattleManager::Init2ndTime(bool reinit) {
    if (ShareAFighter(PlayerInfo, NPCInfo)) {
        PlayerInfo.SetIndicator(P1Indicator);
        NPCInfo.SetIndicator(P2Indicator);
    }
    // A new wave leaves the player's KI as the fight has left it.
    if (!reinit) FillKiPool(PlayerInfo, GameData::I().IsBoosterEnabled(BoosterType::KI));
    FillKiPool(NPCInfo, false);
}

Routine BattleManager::StartFight() {
    const auto playBoth = [this](int animation) {
        for (const BattleInformation* side : {&PlayerInfo, &NPCInfo}) {
            side->CurrentCharacter()->PlayAnimation(animation, true);
            side->CurrentCharacter()->ForceFacingEnemy();
        }
    };
    playBoth(AnimationIndex::PREPARE);
    co_await WaitForSeconds(MUSIC_DELAY);
    AudioManager::PlayMusic(MusicIndex::BATTLE);
    co_await WaitForSeconds(INTRO_DELAY);
    playBoth(AnimationIndex::INTRO);
    StartRoutine(Utility::CRDelayFunction(INTRO_SOUND_DELAY, [this] {
        PlayerInfo.CurrentCharacter()->audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
    }));

    BattleMenu& hud = BattleMenu::I();
    // The routine belongs to the HUD and may outlast this manager, hence the handle that is tested
    // before use.
    hud.StartRoutine(hud.ReadyFX([self = Handle(this)] {
        if (self) self->StartFightCallback();
    }));
}

void BattleManager::StartFightCallback() {
    const Handle<BaseCharacter> player = PlayerInfo.CurrentCharacter(), npc = NPCInfo.CurrentCharacter();
    if (!GameData::I().IsDoneTutorial()) {
        // Set and saved before the tutorial runs, so that the second pass through here, which
        // `OnDoneTutorial` brings about, does not set the tutorial up again.
        GameData::I().SetIsDoneTutorial(true);
        SaveGameManager::I().Save(true, true, true);
        TutorialManager::I().SetupBattleTutorial(*player.As<PlayerControl>(), *npc.As<NpcControl>());
        TutorialManager::I().StartTutorialMove();
    }
    player->StartFight();
    npc->StartFight();
    BattleMenu::I().PauseButton->Object().SetActive(true);
}

void BattleManager::OnDoneTutorial() {
    StartRoutine(StartFight());
}

void BattleManager::OnFrame() {
    // Held while the battle is decided, when no blow lands and the notice would cover the verdict. After a revive it
    // goes on from where it stood.
    if (mIsDecided || x2DamageTimeCount <= 0) return;
    x2DamageTimeCount -= Time::Delta();
    if (x2DamageTimeCount > 0) return;
    BattleMenu::I().Startx2DamageNotice();
    x2DamageTimeCount = GlobalInfo::x2DamageTime;
    // Adds 1 and does not double: the factor goes 1, 2, 3 and so on, a step for each full
    // countdown.
    ++mGlobalDamageModifier;
}

void BattleManager::OnPause() {
    PlayerInfo.AllPause();
    NPCInfo.AllPause();
}

void BattleManager::OnResume() {
    PlayerInfo.AllResume();
    NPCInfo.AllResume();
    BattleCamera::I().ResumeSlowMotion();
}

void BattleManager::HideLater(Handle<BaseCharacter> fighter) {
    // The fighter may be destroyed before the delay is over, so the handle is tested only then.
    StartRoutine(Utility::CRDelayFunction(FALLEN_FIGHTER_SECONDS, [fighter] {
        if (fighter) fighter->HideCharacter();
    }));
}

void BattleManager::BattleEnd(bool isWin) {
    mIsDecided = true;
    if (!isWin) return GameData::I().LoseBattle();
    ++defeatNumber;
    GameData::I().WinBattle();
}

void BattleManager::Reborn() {
    if (std::exchange(IsReborned, true)) return;
    mIsDecided = false;
    PlayerInfo.AllReborn();
    BattleCamera::I().ResetShow();
    StartRoutine(StartFight());
}

bool BattleManager::CheckEndSurvivalMode() const {
    // Counts the player's team too, as both teams leave the pool: of 30 records, 21 left mean 9
    // drawn, which is not enough, and 18 left mean 12, which is.
    return std::ssize(ConfigDataManager::configFighter->records) - std::ssize(remainFighters) > SURVIVAL_FIGHTERS;
}

void BattleManager::ShowNewEnemy() {
    ++defeatNumber;
    StartRoutine(CRShowNewEnemy());
}

Routine BattleManager::CRShowNewEnemy() {
    TeamIds wave;
    for (int& id : wave) {
        id = Random::Pick(remainFighters);
        // Taken out at once, or the next place in the wave could draw the same fighter.
        std::erase(remainFighters, id);
    }
    StartRoutine(CRPreloadLooks(wave));
    co_await WaitForSeconds(NEXT_WAVE_DELAY);

    // A copy, because `CreateNPC` empties the list, and the loop at the end needs the handles to
    // destroy the old team.
    const BattleInformation::Fighters beaten = NPCInfo.CharacterList;
    GameManager::I().P2FighterID = wave;
    CreateNPC();
    Init2ndTime(true);
    // A marker bound for the first team still follows a beaten fighter. The pool holds none of the
    // player's ids, so `Init2ndTime` finds no shared fighter and does not bind it anew.
    NPCInfo.UpdateIndicatorTarget();

    const Vec3 player = PlayerInfo.CurrentCharacter()->Position();
    const float mirroredX = 2 * BattleCamera::I().Object().Position().x - player.x;
    // Opposite the player across the camera's centre: a camera at 10 and a player at -20 give 40.
    // This overrides the spawn point for the current fighter only.
    NPCInfo.CurrentCharacter()->Object().SetPosition(Vec3(mirroredX, player.y, player.z));
    BattleMenu::I().UpdateNewNPC();
    NPCInfo.CurrentCharacter()->StartFight();

    co_await WaitForSeconds(BEATEN_WAVE_SECONDS);
    for (const auto& fighter : beaten) Destroy(fighter);
}
