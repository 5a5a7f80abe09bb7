#include "playtest/monkey/Monkey.h"

#include "battle/tutorial/TutorialManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/sdk/StandIns.h"
#include "playtest/Battles.h"

namespace {

// The bot's thumbs are fingers 10 and 11, so none of these ids clashes with them while Fight hands
// over to the bot.
constexpr std::int64_t TAPPING_FINGER = 0, SECOND_FINGER = 1, RESTING_FINGERS[] = {2, 3};
constexpr const char* KEYS[] = {"W", "A", "S", "D", "Left", "Right", "J",     "K",
                                "L", "U", "I", "O", "Q",    "E",     "Space", "Return"};
constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
constexpr double LONGEST_WAY_HOME = 15 * MINUTE;
constexpr std::size_t TRAIL_LENGTH = 16;
constexpr float TALLEST_BUTTON = 150;

/// Each of these is a piece of news of its own, and several may wait on top of each other.
constexpr std::string_view STACKING_SCREENS[] = {GlobalInfo::UIPopupMessage, GlobalInfo::UIPopupReward};

std::string TopScreen() {
    const Handle<BaseUIMenu> top = CanvasManager::GetCurrentMenu();
    return top ? top->UIIdentifier : "";
}

std::vector<Handle<Button>> ReachableButtons() {
    std::vector<Handle<Button>> buttons;
    for (const Handle<Canvas>& canvas : Canvas::All()) {
        std::ranges::copy_if(canvas->Object().GetAllInChildren<Button>(), std::back_inserter(buttons),
                             [](const Handle<Button>& button) { return Pilot::IsReachable(button->Object()); });
    }
    return buttons;
}

// The main menu must be on top, outside the tutorial, and have a reachable button of its own: a
// menu that shows but takes no touch is not home.
bool IsHome() {
    const Handle<BaseUIMenu> top = CanvasManager::GetCurrentMenu();
    return TopScreen() == GlobalInfo::UIMenuMain && !TutorialManager::I().OnTutorial &&
           std::ranges::any_of(ReachableButtons(),
                               [&](const auto& button) { return button->Object().IsWithin(top->Object()); });
}

// The popup serves other messages too, so its text decides. Act answers this one with the back key
// nine times in ten.
bool IsAskedToQuit() {
    return TopScreen() == GlobalInfo::UIPopupMessage &&
           Pilot::TextOf(CanvasManager::GetCurrentMenu()->Object()).find("Quit Game") != std::string::npos;
}

bool IsInTheRing() {
    return TopScreen() == GlobalInfo::UIMenuBattle && IsFightOn() && Time::Scale() > 0;
}

}  // namespace

// The bot gets the complement of the seed, so its rolls do not mirror the monkey's own. Remote
// values and a first service trouble are settled before the first Step.
Monkey::Monkey(Pilot& pilot, std::uint64_t seed) : mPilot(pilot), mRandom(seed), mBot(pilot, ~seed) {
    constexpr const char* REMOTE_VALUES[] = {
        "{}", "{}", R"({"story_wait_feature": true, "max_trial": 3, "free_3_char": true})",
        R"({"prebattle_ads": false, "casino_10x_spin": false, "casino_special_reward": false, "min_version": 9999})"};
    pilot.Services().Cloud.RemoteValues = Pick(REMOTE_VALUES);
    // The upper bound of Int is exclusive, as Pick relies on for its index, so this is one run in
    // three.
    if (mRandom.Int(0, 3) == 0) UpsetService();
    Step();
}

void Monkey::Play(double seconds) {
    // Compared with the clock's own reading, so time that passed before the call counts as well.
    while (Time::UnscaledNow() < seconds && !Application::IsQuitting()) {
        Act();
        // Mostly at a player's pace, but often within the same frame or the next.
        Step(mRandom.Int(0, 3) == 0 ? mRandom.Int(0, 3) : mRandom.Int(3, 30));
    }
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*Deed)();
        int InMenus, InTheRing;
    };
    // The numbers are shares of their column's sum, 222 in menus and 198 in the ring: a plain tap
    // has 100 of the first, a key 100 of the second. Zero rules a deed out, so Fight is not drawn
    // outside the ring.
    static constexpr Habit HABITS[] = {{&Monkey::TapButton, 100, 4},
                                       {&Monkey::TapButtonTwice, 20, 2},
                                       {&Monkey::TapTwoButtons, 20, 2},
                                       {&Monkey::Swipe, 15, 20},
                                       {&Monkey::PlaceOrLiftFinger, 8, 20},
                                       {&Monkey::PressOrReleaseKey, 10, 100},
                                       {&Monkey::PressBack, 10, 2},
                                       {&Monkey::Dawdle, 6, 2},
                                       {&Monkey::Fight, 0, 40},
                                       {&Monkey::Resize, 2, 2},
                                       {&Monkey::GoAway, 2, 2},
                                       {&Monkey::SetTheDate, 1, 1},
                                       {&Monkey::UpsetService, 3, 1},
                                       {&Monkey::TapLargestButton, 25, 0}};

    // Otherwise few runs would outlast a minute.
    if (IsAskedToQuit() && mRandom.Int(0, 10) > 0) return PressBack();

    const auto weight = IsInTheRing() ? &Habit::InTheRing : &Habit::InMenus;
    int total = 0;
    for (const Habit& habit : HABITS) total += habit.*weight;
    int roll = mRandom.Int(0, total);
    // Takes the weights off the roll until it falls below zero. A roll of 110 in a menu leaves 10
    // after TapButton and -10 after TapButtonTwice, which is chosen. As the roll starts below the
    // total, some habit is always found.
    const Habit* chosen = std::ranges::find_if(HABITS, [&](const Habit& habit) { return (roll -= habit.*weight) < 0; });
    (this->*chosen->Deed)();
}

void Monkey::TapButton() {
    Tap(PickButton());
}

/// That is mostly the way on, without which the monkey would seldom get as far as a battle.
void Monkey::TapLargestButton() {
    const std::vector<Handle<Button>> buttons = ReachableButtons();
    // The random factor lets a button that is up to a sixth smaller win: 180 by 100 can reach
    // 21600 against 20000 for 200 by 100. Height beyond the cap gains nothing.
    const auto largest = std::ranges::max_element(buttons, {}, [this](const Handle<Button>& button) {
        return button->Object().Size().x * std::min(button->Object().Size().y, TALLEST_BUTTON) * mRandom.Float(1, 1.2f);
    });
    if (largest != buttons.end()) Tap(AimAt(**largest));
}

void Monkey::TapButtonTwice() {
    // The point is kept, not the button, so the second tap hits whatever has come up there in the
    // meantime.
    const Vec2 point = PickButton();
    Tap(point);
    Step(mRandom.Int(0, 8));
    Note("taps there again");
    Tap(point);
}

void Monkey::TapTwoButtons() {
    const Vec2 first = PickButton(), second = PickButton();
    Note("with both fingers at once");
    Input::FingerDown(SECOND_FINGER, second);
    Tap(first);
    Step(mRandom.Int(0, 2));
    Input::FingerUp(SECOND_FINGER, second);
}

void Monkey::Swipe() {
    constexpr int MOVES = 6;
    const Vec2 from = PickPoint(), to = PickPoint();
    Note("swipes");
    Input::FingerDown(TAPPING_FINGER, from);
    for (int move = 1; move <= MOVES; ++move) {
        Input::FingerMove(TAPPING_FINGER, Lerp(from, to, static_cast<float>(move) / MOVES));
        Step();
    }
    Input::FingerUp(TAPPING_FINGER, to);
    Input::Wheel(to, mRandom.Float(-5, 5));
}

void Monkey::PlaceOrLiftFinger() {
    const std::int64_t finger = Pick(RESTING_FINGERS);
    // Nothing checks whether the finger is already down, so the game may also see one pressed
    // twice or lifted without a press. A finger left down rests through the deeds that follow.
    const bool places = mRandom.Int(0, 2) == 0;
    const Vec2 point = mRandom.Int(0, 2) == 0 ? PickButton() : PickPoint();
    Note(places ? "rests a finger" : "lifts a finger");
    (places ? Input::FingerDown : Input::FingerUp)(finger, point);
}

void Monkey::PressOrReleaseKey() {
    const std::string key = Pick(KEYS);
    Note("uses the key " + key);
    Input::KeyDown(key);
    Step(mRandom.Int(0, 4));
    // One key in five stays down, until it is drawn again and released or ReleaseAll lets go of
    // it.
    if (mRandom.Int(0, 5) > 0) Input::KeyUp(key);
}

void Monkey::PressBack() {
    Note("presses back");
    Input::KeyDown(std::string(Input::BACK_KEY));
    Step(mRandom.Int(0, 5) == 0 ? mRandom.Int(0, 30) : 0);
    Input::KeyUp(std::string(Input::BACK_KEY));
}

void Monkey::Dawdle() {
    // Long enough, at times, to sit through a rewarded clip.
    Step(RoundToInt(mRandom.Float(0, 9) / Time::FIXED_STEP));
}

void Monkey::Fight() {
    Note("fights");
    for (int frames = mRandom.Int(0, 240); frames > 0 && IsInTheRing(); --frames) {
        mBot.Play();
        Step();
    }
    // The fight may have ended with a thumb still down, and the bot lifts it only when it is
    // called.
    mBot.LetGo();

    // Battles that end early leave more time for all that comes after them.
    if (!IsInTheRing() || TutorialManager::I().OnTutorial || mRandom.Int(0, 3) > 0) return;
    // Reached only in a fight that still goes on outside the tutorial, and then one time in three;
    // the player is the victim in a third of these.
    BaseCharacter& victim = mRandom.Int(0, 3) == 0 ? PlayerFighter() : EnemyFighter();
    if (!victim.bodyCollider->IsEnabled()) return;
    Note("fells " + victim.currentPowerData().fighterName);
    KnockOut(victim);
}

void Monkey::Resize() {
    Note("resizes the window");
    Screen::FitToWindow({mRandom.Int(480, 2600), mRandom.Int(270, 1200)});
    mPilot.Capture();
}

void Monkey::GoAway() {
    constexpr double ABSENCES[] = {0, 1, 2 * MINUTE, 20 * MINUTE, 5 * HOUR, DAY, 9 * DAY};
    const double seconds = Pick(ABSENCES);
    Note(fmt::format("goes away for {} s", seconds));
    Input::ReleaseAll();
    Application::SetFocus(false);
    // An absence of zero seconds takes the focus away without a pause. Otherwise the clock moves
    // while the game is paused, so the whole gap is there when it resumes.
    Application::SetPaused(seconds > 0);
    Clock::Advance(seconds);
    Application::SetPaused(false);
    Step(mRandom.Int(0, 3));
    Application::SetFocus(true);
}

void Monkey::SetTheDate() {
    const double days = mRandom.Float(-3, 3);
    Note(fmt::format("moves the date by {:.1f} days", days));
    Clock::Set(Clock::UtcNow() + SecondsToTicks(days * DAY), std::chrono::hours(mRandom.Int(-11, 13)));
}

void Monkey::UpsetService() {
    using enum Sdk::Answer;
    // Repeats are the odds: half of the draws are prompt, a quarter late, and one in eight each
    // fails or never answers. The manner holds until the same service is drawn again.
    constexpr Sdk::Answer MANNERS[] = {Prompt, Prompt, Prompt, Prompt, Late, Late, Fail, Never};
    Sdk::StandIns& all = mPilot.Services();
    const std::pair<const char*, Sdk::StandIn*> services[] = {{"ads", &all.Ads},
                                                              {"store", &all.Purchases},
                                                              {"cloud", &all.Cloud},
                                                              {"app-events", &all.Social},
                                                              {"time", &all.TimeService}};
    const auto& [name, service] = Pick(services);
    service->Manner = Pick(MANNERS);
    Note(fmt::format("has {} answer {}", name, EnumName(service->Manner)));
}

void Monkey::FindTheWayHome() {
    constexpr int SETTLING_FRAMES = 40;
    Note("looks for the way home");
    // Keys and resting fingers left down by Play would otherwise go on acting during the search.
    Input::ReleaseAll();
    for (const double deadline = Time::UnscaledNow() + LONGEST_WAY_HOME; !Application::IsQuitting();) {
        // Twice, because home is also passed through on the way to somewhere else.
        const bool wasHome = IsHome();
        Step(SETTLING_FRAMES);
        // Tested before the deadline, so a home reached at the last moment still passes. If only
        // the second look finds home, nothing is pressed and the next round looks twice again.
        if (wasHome && IsHome()) return mWatch.CheckNothingIsLeft();
        if (Time::UnscaledNow() > deadline) throw PlaytestFailure("there is no way home from " + TopScreen());
        if (!IsHome()) mRandom.Int(0, 2) == 0 ? PressBack() : TapButton();
    }
}

void Monkey::CheckTheSave() {
    SaveGameManager& store = SaveGameManager::I();
    // Loading would turn the day, which is no difference that counts.
    DailyTaskManager::I().CheckReset();
    GameData::I().DataChanged = true;
    store.Save(true, true, true);
    // Read from the file before anything is loaded, so the comparison below is with the text that
    // Save wrote.
    const auto saved = Tessaro::SaveFile(SaveGameManager::MANDATORY_SAVE_NAME).Read({}, [](const auto&) {});
    // Without this an empty save would pass, since the loop below would have nothing to compare.
    if (saved.empty()) throw PlaytestFailure("nothing was saved");

    store.Load(true, true);
    for (const auto& [key, text] : saved) {
        const std::string loaded = store.Find(key)->GetData().Dump();
        if (loaded != text)
            throw PlaytestFailure(fmt::format("{} was saved as\n{}\nand loaded as\n{}", key, text, loaded));
    }
}

Vec2 Monkey::PickButton() {
    const std::vector<Handle<Button>> buttons = ReachableButtons();
    return buttons.empty() ? PickPoint() : AimAt(*Pick(buttons));
}

Vec2 Monkey::AimAt(const Button& button) {
    Note(fmt::format("aims at {}/{}", button.Object().Parent()->Name, button.Object().Name));
    return button.Object().WorldRect().Centre();
}

Vec2 Monkey::PickPoint() {
    return Canvas::Size() * Vec2{mRandom.Float(0, 1), mRandom.Float(0, 1)};
}

void Monkey::Tap(Vec2 point) {
    Input::FingerDown(TAPPING_FINGER, point);
    Step(mRandom.Int(0, 4));
    Input::FingerUp(TAPPING_FINGER, point);
}

void Monkey::Step(int frames) {
    // Zero frames is a valid request and does nothing, which lets callers place two inputs within
    // the same frame.
    for (; frames > 0 && !Application::IsQuitting(); --frames) {
        mPilot.Step();
        mWatch.Check();
        CheckScreens();
        const GameData& progress = GameData::I();
        if (progress.GetSoftCurrency() < 0 || progress.GetHardCurrency() < 0)
            throw PlaytestFailure("a balance is negative");
    }
}

void Monkey::CheckScreens() {
    std::set<std::string_view> open;
    for (const SceneObject& layer : CanvasManager::UICanvas()->Object().Find("UI")->Children()) {
        for (const SceneObject& object : layer.Children() | std::views::filter(&SceneObject::IsActive)) {
            const std::string& screen = object.Get<BaseUIMenu>()->UIIdentifier;
            mVisited.insert(screen);
            if (!open.insert(screen).second && std::ranges::count(STACKING_SCREENS, screen) == 0) {
                throw PlaytestFailure(screen + " is open twice");
            }
        }
    }
}

void Monkey::Note(const std::string& deed) {
    mTrail.push_back(fmt::format("  frame {} on {}: {}", Time::Frame(), TopScreen(), deed));
    if (mTrail.size() > TRAIL_LENGTH) mTrail.pop_front();
}

std::string Monkey::Trail() const {
    return fmt::format("{}", fmt::join(mTrail, "\n"));
}
