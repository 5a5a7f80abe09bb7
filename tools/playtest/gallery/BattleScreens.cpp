// The screens of a battle, from the versus screen to its results, and the tutorial that lies over the first.

#include "battle/tutorial/TutorialManager.h"
#include "playtest/Battles.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace {

// Progress for a player who has fought before. Begin uses it unless the page brings its own.
constexpr auto SEASONED_PLAYER = R"({"MatchCount": 10, "RateStatus": true})";
constexpr double SETTLING_SECONDS = 0.9;

void Shoot(Pilot& pilot, const std::string& name) {
    pilot.Wait(SETTLING_SECONDS);
    pilot.SaveShapes(name);
}

/// Saves a sheet of the frames with which one of the HUD's calls begins.
void Film(Pilot& pilot, const std::string& call, double secondsApart) {
    constexpr int FRAMES = 6, COLUMNS = 3;
    constexpr float FRAME_SCALE = 0.4f;
    pilot.WaitFor("BattleMenu/" + call);
    std::vector<Picture> frames;
    // The wait precedes each capture, so the first frame comes one interval after the call
    // appears. Six frames at 0.24 seconds end about 1.44 seconds in, laid out as two rows of
    // three.
    while (frames.size() < FRAMES) {
        pilot.Wait(secondsApart);
        frames.push_back(pilot.Capture(FRAME_SCALE));
    }
    pilot.SaveSheet(frames, COLUMNS, "call-" + call);
}

// The order matters: the saved progress is written after the boot and before the main menu is
// awaited, and the ads before a battle are turned off before the battle begins, so that none
// covers the screens to be saved.
void Begin(Pilot& pilot, const BattleSetup& setup, std::string_view progress = SEASONED_PLAYER) {
    pilot.Boot();
    WriteReturningPlayer(progress);
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    pilot.Wait(1);
    GameRemoteConfig::I().PreBattleAdsFeature = false;
    BeginBattle(setup);
}

// Waits once for the fight, then fells a fighter each second without checking the outcome. By
// default it goes through a whole team. Callers must wait themselves for what follows, such as a
// popup.
void Fell(Pilot& pilot, BaseCharacter& (*fighterOnField)(), int count = GlobalInfo::MaxChar) {
    pilot.WaitUntil(IsFightOn, "the fight to begin");
    for (int fallen = 0; fallen < count; ++fallen) {
        pilot.Wait(1);
        KnockOut(fighterOnField());
    }
}

const GalleryPage sBattle("battle-screens", [](Pilot& pilot) {
    Begin(pilot, {.Enemy = {29, 14, 4}});
    pilot.Wait(0.7);
    pilot.SaveShapes("versus");
    Film(pilot, "Fight", 0.24);

    // One of the three enemies falls here and the other two further down, so the battle goes on
    // long enough for the HUD and pause pages.
    Fell(pilot, EnemyFighter, 1);
    pilot.Wait(1);
    pilot.HoldKey("D", 0.1);
    // The HUD is told of its events directly, so that a combo of 12, a half-empty health bar and
    // both notices show in a single picture without being fought for.
    for (int hit = 0; hit < 12; ++hit) BattleMenu::I().OnHitCount(true);
    PlayerFighter().SetHP(PlayerFighter().maxHP() / 2);
    BattleMenu::I().NotifyAssistP1(2);
    BattleMenu::I().Startx2DamageNotice();
    Shoot(pilot, "hud");

    pilot.Tap("PauseButton");
    Shoot(pilot, "pause");
    pilot.Tap("PausePopup/Help");
    Shoot(pilot, "controls");
    pilot.Tap("ControlPopup/CloseButton");
    // The game must be resumed before the next fighters are felled, since the battle has to run on
    // to its end.
    pilot.Tap("PausePopup/Resume");

    Fell(pilot, EnemyFighter, 2);
    Film(pilot, "KO", 0.12);
    Film(pilot, "Win", 0.25);
    pilot.WaitFor("WinPopup");
    Shoot(pilot, "win");
});

const GalleryPage sDefeat("defeat", [](Pilot& pilot) {
    Begin(pilot, {});
    Fell(pilot, PlayerFighter);
    // Waits until a finger could reach the button, so the popup is saved when it is ready for use.
    // The "Lose" call is filmed after leaving the popup, not before it.
    pilot.Reach("LosePopup/Exit");
    pilot.SaveShapes("lose");
    pilot.Tap("LosePopup/Exit");
    Film(pilot, "Lose", 0.25);
});

const GalleryPage sStoryWin("story-win", [](Pilot& pilot) {
    Begin(pilot, {.Mode = GameMode::STORY});
    // Losing one fighter first makes this a win with losses.
    Fell(pilot, PlayerFighter, 1);
    Fell(pilot, EnemyFighter);
    pilot.WaitFor("WinStoryPopup");
    Shoot(pilot, "currency");

    const std::vector<StoryModeMission>& missions = GlobalInfo::GetConfigStoryMode().Data;
    const auto paysFighter = [](const StoryModeMission& mission) {
        return mission.Reward._Type == RewardType::CHARACTER;
    };
    // Shows the same popup for another mission without fighting again. The mission must be set
    // before the push, and the old popup is closed first so that only one shows.
    const auto reopen = [&](const StoryModeMission& mission, const std::string& name) {
        StoryModeMenu::SetNextMission(mission);
        CanvasManager::PopAllLayer(eUILayer::Popup);
        CanvasManager::Push(GlobalInfo::UIPopupWinStory);
        Shoot(pilot, name);
    };
    // Searches from the end, so it takes the last mission that pays a fighter. The result is used
    // unchecked: the table must hold at least one.
    reopen(*std::find_if(missions.rbegin(), missions.rend(), paysFighter), "fighter");
    // Gives the first mission a rank before its popup is reopened, so that it shows as one already
    // won.
    GameData::I().SetStoryMissionRank(0, 1);
    reopen(missions[0], "replay");
});

// Starts from progress that says the tutorial is not done, which brings up its first message. The
// later lessons are started directly instead of being played through.
const GalleryPage sTutorial("tutorial", [](Pilot& pilot) {
    Begin(pilot, {.Mode = GameMode::STORY}, R"({"IsDoneTutorial": false})");
    pilot.WaitFor("Tutorial/Message");
    Shoot(pilot, "move");
    TutorialManager::I().StartTutorialBlock();
    Shoot(pilot, "block");
    TutorialManager::I().StartTutorialChangeFighter();
    Shoot(pilot, "change");
});

}  // namespace
