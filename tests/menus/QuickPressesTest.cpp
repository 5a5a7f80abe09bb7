#include "fighters/Controller.h"
#include "foundation/data/GameData.h"
#include "platform/Input.h"
#include "platform/TouchControls.h"
#include "platform/render/Screen.h"
#include "support/BattleFixture.h"

// The rest of a double click must not reach what its first click opened or uncovered. These are the quick presses
// that the guard must let through all the same: a neighbouring control, the other face of a toggle, a correction to
// the next card, and every touch in a fight.

using enum StateID;

namespace {

enum class Where { Settings, Modes, Fight };

/// A point on a control, in halves of its size from its middle: (0, 0.9) lies just inside its top edge.
struct Spot {
    const char* Control;
    Vec2 At;
};

/// Taps in quick succession on one screen, each the given time after the one before, and what each must have done.
struct QuickRun {
    Where On;
    std::vector<Spot> Taps;
    double Apart;
    /// After each tap: the sound, the chosen mode, or the battle's buttons that it pressed ("tap" for the bare arena).
    const char* Does;
    /// The other thumb holds the stick meanwhile.
    bool WithStick = false;
};

constexpr Vec2 MIDDLE{0, 0}, TOP{0, 0.9f}, BOTTOM{0, -0.9f}, LEFT{-0.9f, 0}, RIGHT{0.9f, 0};
/// Where both faces of the sound's switch, ON and OFF, lie in its row.
constexpr Vec2 SWITCH{294.0f / 440, 0};
/// In the gap between ATK and BLOCK, where a finger touches only the arena.
constexpr Vec2 BESIDE_LEFT{-1.1f, 0};

const QuickRun RUNS[] = {
    // Both faces of the switch lie at one place.
    {Where::Settings,
     {{"Panel/Sound", SWITCH}, {"Panel/Sound", SWITCH}, {"Panel/Sound", SWITCH}, {"Panel/Sound", SWITCH}},
     0.06,
     "off on off on"},
    {Where::Settings, {{"Panel/Sound", SWITCH}, {"Panel/Sound", SWITCH}}, 0.2, "off on"},
    {Where::Modes, {{"Modes/Versus", RIGHT}, {"Modes/Survival", LEFT}}, 0.1, "Versus Survival"},
    {Where::Modes, {{"Modes/Survival", LEFT}, {"Modes/Versus", RIGHT}}, 0.2, "Survival Versus"},
    {Where::Fight, {{"ATK-Button", TOP}, {"KI-Button", BOTTOM}}, 0.1, "ATK KI"},
    {Where::Fight, {{"ATK-Button", TOP}, {"KI-Button", BOTTOM}}, 0.2, "ATK KI"},
    {Where::Fight, {{"ATK-Button", TOP}, {"KI-Button", BOTTOM}}, 0.28, "ATK KI", true},
    {Where::Fight, {{"BLOCK-Button", RIGHT}, {"ATK-Button", LEFT}}, 0.15, "BLOCK ATK"},
    {Where::Fight, {{"ATK-Button", BESIDE_LEFT}, {"ATK-Button", LEFT}}, 0.15, "tap ATK"},
    {Where::Fight, {{"ATK-Button", BESIDE_LEFT}, {"ATK-Button", MIDDLE}}, 0.12, "tap ATK", true},
    {Where::Fight,
     {{"ATK-Button", BESIDE_LEFT},
      {"ATK-Button", LEFT},
      {"ATK-Button", BESIDE_LEFT},
      {"ATK-Button", LEFT},
      {"ATK-Button", BESIDE_LEFT},
      {"ATK-Button", LEFT}},
     0.15,
     "tap ATK tap ATK tap ATK"},
    {Where::Fight, {{"ATK-Button", MIDDLE}, {"ATK-Button", MIDDLE}, {"ATK-Button", MIDDLE}}, 0.08, "ATK ATK ATK"},
    // The left thumb leaves the stick for CHARGE, which lies just above it.
    {Where::Fight, {{"Joystick-0", TOP}, {"CHARGE-Button", BOTTOM}}, 0.15, "tap CHARGE"},
};

constexpr const char* BATTLE_BUTTONS[] = {"ATK", "BLOCK", "CHARGE", "KI", "ULTIMATE", "ASSIST-ULTIMATE", "TELEPORT"};
constexpr const char* MODES[] = {"Story", "Versus", "Survival", "Tournament", "Training"};
/// The right thumb taps; the left one holds the stick, or taps elsewhere.
constexpr std::int64_t TAPPING_FINGER = 0, STICK_FINGER = 1;

class QuickPresses : public BattleFixture {
protected:
    static Handle<SceneObject> Control(Where on, std::string_view name) {
        return on == Where::Fight ? Scenes::FindFirst<TouchPanel>()->FindControl(name) : Find(name);
    }

    static Vec2 PointOf(Where on, const Spot& spot) {
        const Handle<SceneObject> control = Control(on, spot.Control);
        EXPECT_TRUE(control) << spot.Control;
        const Rect rect = control ? control->WorldRect() : Rect{};
        return rect.Centre() + spot.At * rect.Size() / 2.0f;
    }

    /// What the last tap has done.
    static std::string Done(Where on) {
        switch (on) {
            case Where::Settings: return GameData::I().GetSoundStatus() ? "on" : "off";
            case Where::Modes:
                for (const char* mode : MODES) {
                    if (Find(fmt::format("Modes/{}/On", mode))) return mode;
                }
                return "none";
            case Where::Fight: {
                std::vector<std::string> pressed;
                for (const char* button : BATTLE_BUTTONS) {
                    if (TouchControls::WasPressed(button)) pressed.emplace_back(button);
                }
                if (pressed.empty()) return TouchControls::WasPressed("SCREEN_TAB") ? "tap" : "nothing";
                return fmt::format("{}", fmt::join(pressed, "+"));
            }
        }
        return "";
    }

    static void Open(Where on) {
        if (on == Where::Settings) CanvasManager::Push(GlobalInfo::UIPopupSetting);
        if (on == Where::Modes) CanvasManager::Push(GlobalInfo::UIMenuGameMode);
        if (on == Where::Fight) {
            EnterFight();
            CalmEnemies();
        }
        StepSeconds(0.5);
    }
};

}  // namespace

TEST_F(QuickPresses, OnOneScreenEachTapDoesWhatItTouches) {
    Boot(SEASONED_PLAYER);
    std::optional<Where> open;
    for (const QuickRun& run : RUNS) {
        SCOPED_TRACE(fmt::format("{} taps {} s apart, first at {}", run.Taps.size(), run.Apart, run.Taps[0].Control));
        if (open != run.On) Open(*(open = run.On));
        // Far from the other thumb, which it must not disturb.
        if (run.WithStick) Input::FingerDown(STICK_FINGER, PointOf(run.On, {"Joystick-0", {0.3f, 0.3f}}));
        StepFrames();

        std::vector<Vec2> points;
        for (const Spot& spot : run.Taps) points.push_back(PointOf(run.On, spot));
        std::vector<std::string> done;
        for (const Vec2& point : points) {
            // A battle's button counts as it is touched, a menu's as it is let go.
            Input::FingerDown(TAPPING_FINGER, point);
            StepFrames();
            if (run.On == Where::Fight) done.push_back(Done(run.On));
            Input::FingerUp(TAPPING_FINGER, point);
            StepFrames();
            if (run.On != Where::Fight) done.push_back(Done(run.On));
            StepSeconds(run.Apart - 2.0 / 60);
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(done, " ")), run.Does);

        if (run.WithStick) Input::FingerUp(STICK_FINGER, PointOf(run.On, {"Joystick-0", {0.3f, 0.3f}}));
        StepSeconds(0.5);
    }
}

TEST_F(QuickPresses, ASecondFingerNeitherEndsNorTakesOverTheRunOfTheFirst) {
    Boot();
    CanvasManager::Push(GlobalInfo::UIPopupDiamondIAP);
    StepSeconds(0.5);
    std::vector<Vec2> packs;
    for (int pack = 1; Find(fmt::format("Pack{}/Buy", pack)); ++pack) {
        packs.push_back(Find(fmt::format("Pack{}/Buy", pack))->WorldRect().Centre());
    }
    Tap("Pack1/Buy");
    const Vec2 buy = Find("StoreDialog/Panel/Buttons/Yes")->WorldRect().Centre();
    const Vec2 otherPack = std::ranges::max(packs, {}, [&](Vec2 pack) { return glm::distance(pack, buy); });
    ASSERT_GT(glm::distance(buy, otherPack), 200) << "the fingers lie apart";
    const auto tap = [](std::int64_t finger, Vec2 point) {
        Input::FingerDown(finger, point);
        StepFrames();
        Input::FingerUp(finger, point);
        StepFrames();
    };

    // A triple click on BUY, in which another finger opens another pack's offer: that finger's tap counts, but the
    // rest of the click must not buy what it opened.
    tap(TAPPING_FINGER, buy);
    tap(STICK_FINGER, otherPack);
    tap(TAPPING_FINGER, buy);
    tap(TAPPING_FINGER, buy);
    StepSeconds(1);
    EXPECT_THAT(Events(), testing::Contains(testing::StartsWith("IAP_BOUGHT")).Times(1));
    EXPECT_TRUE(Find("StoreDialog")) << "the other pack's offer is open";

    Tap("StoreDialog/Panel/Buttons/Yes");
    StepSeconds(1);
    EXPECT_THAT(Events(), testing::Contains(testing::StartsWith("IAP_BOUGHT")).Times(2));
}

TEST_F(QuickPresses, ADoubleClickOnARewardLeavesTheNextOneInSight) {
    Boot();
    const auto next = [] { CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::DIAMOND, 191, nullptr}); };
    CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::ZENIE, 80, next});
    StepSeconds(0.5);
    // The next reward comes in the same popup, shown again, at the same place; the second click comes once it has
    // popped in, and still within the double click.
    const Vec2 close = Find("CloseButton")->WorldRect().Centre();
    for (int click = 0; click < 2; ++click) {
        Input::FingerDown(TAPPING_FINGER, close);
        StepFrames();
        Input::FingerUp(TAPPING_FINGER, close);
        StepSeconds(0.25);
    }
    StepSeconds(0.5);
    ASSERT_EQ(TopScreen(), GlobalInfo::UIPopupReward);
    EXPECT_EQ(Find("Pile")->Get<Image>()->Picture->Resource, "Menus/Store/Items/Diamond4");
    Tap("CloseButton");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
}

TEST_F(QuickPresses, InABeamClashEveryTouchPushes) {
    constexpr int KESTREL = 0, NERISSA = 6;
    StartFight({.Player = {KESTREL, KESTREL, 2}, .Enemy = {NERISSA, 3, 4}});
    CalmEnemies();
    Place(-55, 55);
    BaseCharacter &player = PlayerFighter(), &rival = EnemyFighter();
    player.ChangeState(*player.ultimateSkillState);
    rival.ChangeState(*rival.ultimateSkillState);
    StepSeconds(0.5);

    // Across ATK's edge, as a thumb that hammers the screen does, now on the button and now just beside it.
    const Rect atk = Scenes::FindFirst<TouchPanel>()->FindControl("ATK-Button")->WorldRect();
    const Vec2 on = atk.Centre() + Vec2(-0.9f, 0) * atk.Size() / 2.0f,
               beside = atk.Centre() + Vec2(-1.1f, 0) * atk.Size() / 2.0f;
    int touches = 0, pushes = 0;
    for (; touches < 36 && player.stateID() == UltimateSkillStateID && rival.stateID() == UltimateSkillStateID;
         ++touches) {
        const Vec2 point = touches % 2 == 0 ? on : beside;
        Input::FingerDown(TAPPING_FINGER, point);
        StepFrames();
        pushes += player.inputCtr->screenTab ? 1 : 0;
        Input::FingerUp(TAPPING_FINGER, point);
        StepFrames(8);
    }
    EXPECT_GE(touches, 12) << "the clash lasted while the player tapped";
    EXPECT_EQ(pushes, touches);
}

TEST_F(QuickPresses, AKeyThatPressesNothingUnderAMessageScrollsNothing) {
    Boot(R"({"CurrentGameMode": 0})");
    Screen::FitToWindow({1920, 1080});
    CanvasManager::Push(GlobalInfo::UIMenuChooseFighter);
    StepSeconds(0.3);
    Tap("FightButton");
    Tap("FightButton");
    // On the last row in sight, so that Down waits on a fighter whom the grid would have to scroll to.
    Tap("Content/Cindra");
    const ScrollView& grid = *Find("Content")->GetInParents<ScrollView>();
    Input::SetKeyboardInUse(true);
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {std::string("A message")});
    StepSeconds(0.3);
    const float offset = grid.Offset();
    const std::string team = fmt::format("{}", fmt::join(GameData::I().LastSelectFighter(), " "));

    for (int press = 0; press < 6; ++press) {
        Press("Down");
        StepSeconds(0.4);
    }
    EXPECT_FLOAT_EQ(grid.Offset(), offset);
    EXPECT_EQ(fmt::format("{}", fmt::join(GameData::I().LastSelectFighter(), " ")), team);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupMessage);
}
