/*
 * Drives whole battles through the game's own screens: it boots as a returning player, starts a
 * battle, fights it out and finds the way back to the menus. Play sets the order, and every phase
 * advances through the pilot. Fight steps frame by frame, while the other phases poll a condition,
 * and both let the battle watch check as they go. One seed feeds the bot's choices as well as the
 * random pauses and revives.
 */
#include "playtest/spar/Sparring.h"

#include "battle/results/LosePopup.h"
#include "battle/results/PausePopup.h"
#include "battle/results/WinStoryPopup.h"
#include "menus/tournament/TournamentManager.h"
#include "platform/Assets.h"
#include "platform/Input.h"
#include "playtest/ReturningPlayer.h"

namespace {

constexpr double LONGEST_FIGHT = 900, TRAINING_SECONDS = 20, LONGEST_WAIT = 60;
constexpr int FRAMES_BETWEEN_PAUSES = 3000;
constexpr int REVIVE_PERCENT = 40;
constexpr double KEY_TAP = 0.02;

template <class Screen>
Handle<Screen> OnTop() {
    return CanvasManager::GetCurrentMenu().As<Screen>();
}

}  // namespace

// The bot gets the complement of the seed, so its generator does not start from the same value as
// the one that decides pauses and revives.
Sparring::Sparring(Pilot& pilot, std::uint64_t seed, bool isDuel)
    : mPilot(pilot), mRandom(seed), mBot(pilot, ~seed), mIsDuel(isDuel) {
    if (isDuel) {
        Assets::Override(GameConfig::PLAYER_PREFAB_PATH, R"({"extends": "Characters/Fighter",
            "components": {"NpcControl": {"opMask": ["NPC"]}, "AIControl": {}}})");
    }
    pilot.Boot();
    WriteReturningPlayer(R"({"MatchCount": 10, "RateStatus": true})");
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    pilot.Wait(1);
}

BattleOutcome Sparring::Play(const BattleSetup& setup) {
    if (setup.Mode == GameMode::TOURNAMENT) TournamentManager::I().EnterTournament(setup.Player);
    BeginBattle(setup);
    StepUntil(IsFightOn, "the fight to begin");

    const bool isTraining = setup.Mode == GameMode::TRAINING;
    const double start = Time::Now();
    Fight(isTraining ? TRAINING_SECONDS : LONGEST_FIGHT);
    // Taken before any revive, so a fight won after one still counts as lost, and its extra time
    // is left out.
    const BattleOutcome outcome{BattleManager::I().PlayerInfo.AliveCount() > 0, Time::Now() - start};

    if (isTraining) {
        LeaveTraining();
    } else if (!outcome.IsWon && TryRevive()) {
        Fight(LONGEST_FIGHT);
    }
    // Training is left through the pause popup and must give no result; any other battle must give
    // exactly one, even when a revive prolongs it.
    if (const int results = mWatch.Results(); results != (isTraining ? 0 : 1)) {
        throw PlaytestFailure(fmt::format("the battle has {} results", results));
    }
    ReturnToMenus();
    return outcome;
}

void Sparring::Step() {
    mPilot.Step();
    mWatch.Check();
}

void Sparring::StepUntil(const std::function<bool()>& condition, const std::string& what) {
    // This wait does not go through Step, so the watch is checked here on each poll.
    mPilot.WaitUntil(
        [&] {
            mWatch.Check();
            if (mPilot.Find("Interstitial/CloseButton")) mPilot.Tap("Interstitial/CloseButton");
            return condition();
        },
        what, LONGEST_WAIT);
}

void Sparring::Fight(double seconds) {
    for (const double end = Time::Now() + seconds; IsFightOn() && Time::Now() < end; Step()) {
        // Still advances the frame, because Step is the loop's increment.
        if (mIsDuel) continue;
        mBot.Play();
        if (IsFightOn() && mRandom.Int(0, FRAMES_BETWEEN_PAUSES) == 0) PauseAndResume();
    }
    mBot.LetGo();
}

void Sparring::PauseAndResume() {
    mBot.LetGo();
    mPilot.HoldKey(std::string(Input::BACK_KEY), KEY_TAP);
    // If the key brought up no pause popup, there is nothing to resume.
    if (const auto pause = OnTop<PausePopup>()) Press(*pause->ButtonResume);
}

bool Sparring::TryRevive() {
    if (mIsDuel || mRandom.Int(0, 100) >= REVIVE_PERCENT) return false;
    StepUntil([] { return !!OnTop<LosePopup>(); }, "the offer of a revive");
    Press(*OnTop<LosePopup>()->ButtonReborn);
    mPilot.Wait(1);
    if (!mPilot.Find("RewardedClip")) return false;
    mPilot.Tap("RewardedClip/Collect");
    StepUntil(IsFightOn, "the fight to go on");
    return true;
}

void Sparring::LeaveTraining() {
    Press(*BattleMenu::I().PauseButton);
    Press(*OnTop<PausePopup>()->ButtonExit);
}

void Sparring::ReturnToMenus() {
    constexpr double BETWEEN_PRESSES = 0.4;
    StepUntil(
        [&] {
            mPilot.Wait(BETWEEN_PRESSES);
            const Handle<BaseUIMenu> top = CanvasManager::GetCurrentMenu();
            if (mPilot.Find("Interstitial")) return false;
            // A menu on top is not enough: the battle manager must be gone too, and until then no
            // key is pressed.
            if (top && top->UILayer() == eUILayer::Menu) return !BattleManager::IsInstanceValid();
            if (const auto story = top.As<WinStoryPopup>()) {
                mPilot.TapAt(story->ExitButton->Object().WorldRect().Centre());
            } else {
                mPilot.HoldKey(std::string(Input::BACK_KEY), KEY_TAP);
            }
            return false;
        },
        "the way back to the menus");
    mWatch.CheckNothingIsLeft();
}

void Sparring::Press(const Button& button) {
    constexpr double POPUP_OPENING = 0.3;
    mPilot.Wait(POPUP_OPENING);
    // The position is read after the wait, once the popup has had time to open.
    mPilot.TapAt(button.Object().WorldRect().Centre());
}
