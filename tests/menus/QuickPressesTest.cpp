#include "fighters/Controller.h"
#include "foundation/data/GameData.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/story/StoryModeMissionItem.h"
#include "platform/Input.h"
#include "platform/TouchControls.h"
#include "platform/render/Screen.h"
#include "playtest/ReturningPlayer.h"
#include "services/remoteconfig/GameRemoteConfig.h"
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
/// In the gap between ATK and BLOCK, where a finger touches only the arena; and the like on the other side.
constexpr Vec2 BESIDE_LEFT{-1.1f, 0}, BESIDE_RIGHT{1.1f, 0};
/// The near edges of E, the second fighter's portrait, and of CHARGE below it.
constexpr Vec2 TOWARDS_CHARGE{0.5f, -0.9f}, TOWARDS_E{-0.3f, 0.9f};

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
    // The HUD's buttons and the touch controls beside them, either way round.
    {Where::Fight, {{"ChangeCharacterButton", BESIDE_RIGHT}, {"ChangeCharacterButton", MIDDLE}}, 0.1, "tap Q"},
    {Where::Fight, {{"ChangeCharacterButton", MIDDLE}, {"ChangeCharacterButton", BESIDE_RIGHT}}, 0.2, "Q tap"},
    {Where::Fight, {{"ChangeCharacterButton", BESIDE_RIGHT}, {"ChangeCharacterButton", RIGHT}}, 0.28, "tap Q", true},
    {Where::Fight, {{"ChangeCharacterButton2", TOWARDS_CHARGE}, {"CHARGE-Button", TOWARDS_E}}, 0.1, "E CHARGE"},
    {Where::Fight, {{"CHARGE-Button", TOWARDS_E}, {"ChangeCharacterButton2", TOWARDS_CHARGE}}, 0.2, "CHARGE E"},
    {Where::Fight, {{"ChangeCharacterButton2", TOWARDS_CHARGE}, {"CHARGE-Button", TOWARDS_E}}, 0.28, "E CHARGE"},
    {Where::Fight, {{"PauseButton", BESIDE_LEFT}, {"PauseButton", LEFT}}, 0.1, "tap PAUSE"},
    {Where::Fight, {{"PauseButton", BESIDE_LEFT}, {"PauseButton", MIDDLE}}, 0.2, "tap PAUSE"},
    {Where::Fight, {{"PauseButton", BESIDE_LEFT}, {"PauseButton", LEFT}}, 0.28, "tap PAUSE"},
};

constexpr const char* BATTLE_BUTTONS[] = {"ATK", "BLOCK", "CHARGE", "KI", "ULTIMATE", "ASSIST-ULTIMATE", "TELEPORT"};
/// The HUD's buttons, which count as they are let go, by what the player calls them.
constexpr std::pair<const char*, const char*> HUD_BUTTONS[] = {
    {"ChangeCharacterButton", "Q"}, {"ChangeCharacterButton2", "E"}, {"PauseButton", "PAUSE"}};
constexpr const char* MODES[] = {"Story", "Versus", "Survival", "Tournament", "Training"};
/// The right thumb taps; the left one holds the stick, or taps elsewhere.
constexpr std::int64_t TAPPING_FINGER = 0, STICK_FINGER = 1;

class QuickPresses : public BattleFixture {
protected:
    static Handle<SceneObject> Control(Where on, std::string_view name) {
        const Handle<SceneObject> touch =
            on == Where::Fight ? Scenes::FindFirst<TouchPanel>()->FindControl(name) : nullptr;
        return touch ? touch : Find(name);
    }

    /// Notes the HUD's clicks, for `Done`.
    void HearTheHud() {
        for (const auto& [name, said] : HUD_BUTTONS) {
            const Handle<Button> button = Find(name)->Get<Button>();
            button->Clicked.Subscribe(button.Get(), [this, said] { mHudClicks.emplace_back(said); });
        }
    }

    /// What the last tap did in a fight: what the touch controls took as it went down, or else what the HUD took as it
    /// was let go.
    std::string DoneInTheFight(const std::string& asTouched) {
        if (asTouched != "nothing") return asTouched;
        return mHudClicks.empty() ? asTouched : fmt::format("{}", fmt::join(std::exchange(mHudClicks, {}), "+"));
    }

    /// Closes what a press of PAUSE has opened.
    static void BackToTheFight() {
        if (!Find("Panel/Resume")) return;
        Tap("Panel/Resume");
        StepSeconds(0.5);
    }

    std::vector<std::string> mHudClicks;

    enum class Presser { Finger, Key };
    static const char* NameOf(Presser by) { return by == Presser::Key ? "the key" : "a finger"; }

    /// A quick run of presses, each the given time after the one before, of the key or where the control's middle
    /// was at the first.
    static void PressQuickly(Presser by, std::string_view control, std::string_view key, int times, double apart) {
        const Vec2 point = by == Presser::Finger ? Find(control)->WorldRect().Centre() : Vec2();
        for (int press = 0; press < times; ++press) {
            if (by == Presser::Key) {
                Input::KeyDown(std::string(key));
                StepFrames();
                Input::KeyUp(std::string(key));
            } else {
                Input::FingerDown(TAPPING_FINGER, point);
                StepFrames();
                Input::FingerUp(TAPPING_FINGER, point);
            }
            StepSeconds(apart - 1.0 / 60);
        }
    }

    static std::string TextAt(std::string_view path) { return Find(path)->GetInChildren<Label>()->Text; }

    /// From a fight back to the menus, by the pause's EXIT.
    static void LeaveTheBattle() {
        Tap("PauseButton");
        Tap("Panel/Exit");
        ASSERT_TRUE(StepUntil([] { return !IsBattleBuilt() && !TopScreen().empty(); }, 10));
        StepSeconds(0.5);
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
        if (open != run.On) {
            Open(*(open = run.On));
            if (run.On == Where::Fight) HearTheHud();
        }
        // Far from the other thumb, which it must not disturb.
        if (run.WithStick) Input::FingerDown(STICK_FINGER, PointOf(run.On, {"Joystick-0", {0.3f, 0.3f}}));
        StepFrames();

        std::vector<Vec2> points;
        for (const Spot& spot : run.Taps) points.push_back(PointOf(run.On, spot));
        std::vector<std::string> done;
        for (const Vec2& point : points) {
            // A battle's button counts as it is touched, a menu's and the HUD's as it is let go.
            Input::FingerDown(TAPPING_FINGER, point);
            StepFrames();
            const std::string asTouched = Done(run.On);
            Input::FingerUp(TAPPING_FINGER, point);
            StepFrames();
            done.push_back(run.On == Where::Fight ? DoneInTheFight(asTouched) : Done(run.On));
            StepSeconds(run.Apart - 2.0 / 60);
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(done, " ")), run.Does);
        if (run.On == Where::Fight) BackToTheFight();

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

TEST_F(QuickPresses, APanelThatTheMapShowsOverItselfIsSeenBeforeItsNextIsPressed) {
    Boot(R"({"StoryModeProgress": 16})");
    StoryModeMenu& map = *CanvasManager::Push(GlobalInfo::UIMenuStoryMode).As<StoryModeMenu>();
    StepSeconds(0.5);
    const auto twice = [](const std::function<void()>& press) {
        for (int time = 0; time < 2; ++time) {
            press();
            StepSeconds(0.1);
        }
        StepSeconds(0.5);
    };
    const auto expectTheDetailInSight = [&](const char* how) {
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuStoryMode) << how;
        EXPECT_TRUE(map.MiniPopup->IsActiveInScene()) << how;
    };

    // Enter opens the next mission's detail, and then presses its NEXT.
    twice([] {
        Input::KeyDown("Return");
        StepFrames();
        Input::KeyUp("Return");
    });
    expectTheDetailInSight("Enter");
    const Rect next = map.NextButton->Object().WorldRect();
    PressBack();
    ASSERT_FALSE(map.MiniPopup->IsActiveInScene());

    // A finger, on a tile where NEXT comes: the map slides the last tile that reaches into NEXT's height under it.
    constexpr float OVERLAP = 20;
    const auto under = std::ranges::find_if(map.StoryMission | std::views::reverse, [&](const auto& tile) {
        const Rect rect = tile->ClickButton->Object().WorldRect();
        return tile->MissionLevel <= 16 &&
               std::min(rect.Max.y, next.Max.y) - std::max(rect.Min.y, next.Min.y) > OVERLAP;
    });
    ASSERT_NE(under, map.StoryMission.rend());
    const SceneObject& tile = (*under)->ClickButton->Object();
    ScrollView& slider = *tile.GetInParents<ScrollView>();
    const auto tileX = [&] { return tile.WorldRect().Centre().x; };
    for (int step = 0; step < 3 && std::abs(tileX() - next.Centre().x) > 1; ++step) {
        const float before = tileX();
        slider.ScrollTo(slider.Offset() + 1);
        StepFrames();
        slider.ScrollTo(slider.Offset() + (next.Centre().x - tileX()) / (tileX() - before));
        StepFrames();
    }
    const Rect rect = tile.WorldRect();
    const Vec2 point{next.Centre().x, (std::max(rect.Min.y, next.Min.y) + std::min(rect.Max.y, next.Max.y)) / 2};
    ASSERT_EQ(Press::ReceiverAt(point), &tile) << "the map cannot bring a tile under NEXT";
    twice([&] {
        Input::FingerDown(0, point);
        StepFrames();
        Input::FingerUp(0, point);
    });
    ASSERT_EQ(Press::ReceiverAt(point), &map.NextButton->Object()) << "NEXT lies where the tile was";
    expectTheDetailInSight("a double click");

    // Once it has been seen, NEXT leads on.
    Press("Return");
    StepSeconds(0.5);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuChooseFighter);
}

TEST_F(QuickPresses, TheRestOfADoubleClickOnFreeSpinDoesNotPayForTheSpinThatTakesItsPlace) {
    Boot(R"({"SoftCurrency": 5000})");
    CanvasManager::Push(GlobalInfo::UIMenuCasino);
    StepSeconds(0.5);
    const Handle<Button> paid = CanvasManager::GetCurrentMenu().As<CasinoMenu>()->SoftCurrencyButton;
    int paidClicks = 0;
    paid->Clicked.Subscribe(paid.Get(), [&] { ++paidClicks; });
    const Vec2 free = Find("Body/Side/FreeButton")->WorldRect().Centre();
    for (int click = 0; click < 2; ++click) {
        Input::FingerDown(0, free);
        StepFrames();
        Input::FingerUp(0, free);
        StepSeconds(0.1);
    }
    EXPECT_FALSE(Find("Body/Side/FreeButton")) << "the free spin is spent";
    EXPECT_EQ(paidClicks, 0);
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 5000);

    // Once the wheel rests, a deliberate click on the paid spin pays.
    ASSERT_TRUE(StepUntil([] { return TopScreen() != GlobalInfo::UIMenuCasino; }, 10));
    for (int popup = 0; popup < 3 && TopScreen() != GlobalInfo::UIMenuCasino; ++popup) {
        PressBack();
        StepSeconds(0.5);
    }
    ASSERT_EQ(TopScreen(), GlobalInfo::UIMenuCasino);
    const int gold = GameData::I().GetSoftCurrency();
    Tap("Body/Side/GoldButton");
    StepSeconds(0.5);
    EXPECT_EQ(paidClicks, 1);
    EXPECT_LT(GameData::I().GetSoftCurrency(), gold);
}

TEST_F(QuickPresses, AnOfferThatOpensByItselfTakesNoKeyUntilItHasBeenSeen) {
    Boot();
    for (const double after : {0.1, 0.5}) {
        SCOPED_TRACE(fmt::format("Enter {} s after the offer opened", after));
        // Every third visit home brings an offer, at once.
        for (int visit = 0; visit < 3 && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupIAPPack); ++visit) {
            CanvasManager::Push(GlobalInfo::UIMenuGameMode);
            StepSeconds(0.5);
            Input::KeyDown(std::string(Input::BACK_KEY));
            StepFrames();
            Input::KeyUp(std::string(Input::BACK_KEY));
            ASSERT_TRUE(StepUntil([] { return TopScreen() != GlobalInfo::UIMenuGameMode; }, 0.5));
            static_cast<void>(StepUntil(
                [] { return static_cast<bool>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupIAPPack)); }, 0.1));
        }
        ASSERT_EQ(TopScreen(), GlobalInfo::UIPopupIAPPack);
        StepSeconds(after);
        Input::KeyDown("Return");
        StepFrames();
        Input::KeyUp("Return");
        StepSeconds(0.5);
        EXPECT_EQ(static_cast<bool>(Find("StoreDialog")), after > Press::BURST_GAP);
        DeclineSuggestedPack();
        if (const Handle<SceneObject> store = Find("StoreDialog")) {
            Tap("StoreDialog/Panel/Buttons/No");
            StepSeconds(0.5);
            DeclineSuggestedPack();
        }
        StepSeconds(0.5);
        ASSERT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
    }
    EXPECT_THAT(Events(), testing::Not(testing::Contains(testing::StartsWith("IAP_BOUGHT"))));
}

TEST_F(QuickPresses, AThumbOrAKeyHeldAsTheFightComesInSteersOnceTheFightIsOn) {
    Boot(SEASONED_PLAYER);
    // No ad comes before these fights, nor after them, to lie over the controls.
    Services().Ads.Manner = Sdk::Answer::Fail;
    const auto run = [](double seconds) {
        const double until = Time::UnscaledNow() + seconds - Time::FIXED_STEP / 2;
        while (Time::UnscaledNow() < until) {
            GameRemoteConfig::I().PreBattleAdsFeature = false;
            StepFrames();
        }
    };
    // Where the stick stands, as the first fight shows.
    std::optional<Vec2> right;
    for (const Presser by : {Presser::Finger, Presser::Key}) {
        // Below zero, the thumb is laid on the glass, or the key held, while the fight is still loading.
        for (const double after : {0.05, 0.2, -1.0}) {
            SCOPED_TRACE(after < 0 ? fmt::format("{} held from before the HUD came", NameOf(by))
                                   : fmt::format("{} held from {} s after the HUD came", NameOf(by), after));
            BeginBattle({});
            const auto press = [&] {
                if (by == Presser::Key) {
                    Input::KeyDown("D");
                } else {
                    Input::FingerDown(STICK_FINGER, right.value());
                }
            };
            if (after < 0) {
                ASSERT_TRUE(StepUntil([] { return TopScreen() == GlobalInfo::UIMenuPreBattle; }));
                press();
            }
            ASSERT_TRUE(StepUntil([] {
                GameRemoteConfig::I().PreBattleAdsFeature = false;
                return CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuBattle) != nullptr;
            }));
            const double hudCame = Time::UnscaledNow();
            if (!right) right = PointOf(Where::Fight, {"Joystick-0", {0.8f, 0}});
            if (after >= 0) {
                run(after);
                press();
            }
            // The fight and its controls are one view, which came by itself: too soon for the eye.
            run(Time::FIXED_STEP);
            EXPECT_EQ(TouchControls::Axis("Horizontal"), 0) << "before the HUD has been seen";
            // What was held on nothing looks again only every few frames.
            run(Press::BURST_GAP - (Time::UnscaledNow() - hudCame) + (after < 0 ? 0.1 : 0.05));
            EXPECT_GT(TouchControls::Axis("Horizontal"), 0) << "once the HUD has been seen";

            ASSERT_TRUE(StepUntil(IsFightOn, 10));
            const float from = PlayerFighter().Position().x;
            StepSeconds(0.5);
            EXPECT_GT(TouchControls::Axis("Horizontal"), 0);
            EXPECT_GT(PlayerFighter().Position().x, from + 10) << "the fighter walks";

            if (by == Presser::Key) {
                Input::KeyUp("D");
            } else {
                Input::FingerUp(STICK_FINGER, *right);
            }
            StepFrames();
            EXPECT_EQ(TouchControls::Axis("Horizontal"), 0);
            LeaveTheBattle();
        }
    }
}

TEST_F(QuickPresses, QuickPicksOnTheTeamScreenStartNoBattleThatWasNotSeen) {
    Boot(R"({"CurrentGameMode": 0})");
    // No ad comes after the battles, to lie over the screen.
    Services().Ads.Manner = Sdk::Answer::Fail;
    for (const Presser by : {Presser::Key, Presser::Finger}) {
        for (const double apart : {0.1, 0.6}) {
            SCOPED_TRACE(fmt::format("three presses {} s apart with {}", apart, NameOf(by)));
            GameData::I().SetCurrentGameMode(GameMode::VERSUS);
            CanvasManager::Push(GlobalInfo::UIMenuChooseFighter);
            StepSeconds(0.5);
            Input::SetKeyboardInUse(true);
            ASSERT_EQ(TextAt("FightButton/Label"), "CHOOSE");
            // Two picks turn CHOOSE into FIGHT at its place; the third press must have seen that to start the battle.
            PressQuickly(by, "FightButton", "Return", 3, apart);
            StepSeconds(0.5);
            if (apart < Press::BURST_GAP) {
                EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuChooseFighter);
                EXPECT_EQ(TextAt("FightButton/Label"), "FIGHT") << "both picks count";
                Tap("FightButton");
            }
            ASSERT_TRUE(StepUntil(IsFightOn, 10));
            LeaveTheBattle();
        }
    }
}

TEST_F(QuickPresses, ADoubleClickOnTheLastFreeChestSpendsNoDiamonds) {
    Boot(R"({"HardCurrency": 500, "FreeChests": [1, 2, 0, 0]})");
    CanvasManager::Push(GlobalInfo::UIMenuGachaShop);
    StepSeconds(0.5);
    Tap("Rare/Free");
    ASSERT_TRUE(Find("Rare/Free")) << "one free chest is left";
    StepSeconds(0.5);
    // BUY x10 takes FREE's place once the last free chest is spent.
    PressQuickly(Presser::Finger, "Rare/Free", "", 2, 0.1);
    StepSeconds(0.5);
    EXPECT_FALSE(Find("Rare/Free"));
    EXPECT_TRUE(Find("Rare/Buy/Ten"));
    EXPECT_EQ(GameData::I().GetHardCurrency(), 500);

    Tap("Rare/Buy/Ten");
    EXPECT_LT(GameData::I().GetHardCurrency(), 500) << "a deliberate click buys";
}

TEST_F(QuickPresses, ADoubleBackGoesBackOnceAndTwoDeliberateOnesTwice) {
    Boot();
    struct Row {
        Presser By;
        double Apart;
        const char* EndsOn;
    };
    for (const auto& [by, apart, endsOn] :
         {Row{Presser::Key, 0.2, GlobalInfo::UIMenuGameMode}, Row{Presser::Finger, 0.2, GlobalInfo::UIMenuGameMode},
          Row{Presser::Key, 0.6, GlobalInfo::UIMenuMain}, Row{Presser::Finger, 0.6, GlobalInfo::UIMenuMain}}) {
        SCOPED_TRACE(fmt::format("twice {} s apart with {}", apart, NameOf(by)));
        CanvasManager::Push(GlobalInfo::UIMenuGameMode);
        StepSeconds(0.5);
        CanvasManager::Push(GlobalInfo::UIMenuStoryMode);
        StepSeconds(0.5);
        // Each screen's BACK lies at the same place as the next one's.
        PressQuickly(by, "Header/BackButton", Input::BACK_KEY, 2, apart);
        StepSeconds(0.5);
        EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Menu)->UIIdentifier, endsOn);
        DeclineSuggestedPack();
        CanvasManager::Push(GlobalInfo::UIMenuMain);
        StepSeconds(0.5);
    }

    // On the map, BACK and the back key first close the mission's detail, and only then leave.
    for (const Presser by : {Presser::Finger, Presser::Key}) {
        SCOPED_TRACE(fmt::format("twice with {} over the mission's detail", NameOf(by)));
        StoryModeMenu& map = *CanvasManager::Push(GlobalInfo::UIMenuStoryMode).As<StoryModeMenu>();
        StepSeconds(0.5);
        PressKey("Return");
        StepSeconds(0.5);
        ASSERT_TRUE(map.MiniPopup->IsActiveInScene());
        PressQuickly(by, "Header/BackButton", Input::BACK_KEY, 2, 0.2);
        StepSeconds(0.5);
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuStoryMode);
        EXPECT_FALSE(map.MiniPopup->IsActiveInScene());
        CanvasManager::Push(GlobalInfo::UIMenuMain);
        StepSeconds(0.5);
        DeclineSuggestedPack();
    }

    // In a fight the first opens the pause, and only a deliberate second closes it.
    EnterFight();
    StepSeconds(0.5);
    for (const double apart : {0.2, 0.6}) {
        SCOPED_TRACE(fmt::format("Escape twice {} s apart in a fight", apart));
        PressQuickly(Presser::Key, "PauseButton", Input::BACK_KEY, 2, apart);
        StepSeconds(0.5);
        EXPECT_EQ(TopScreen(), apart < Press::BURST_GAP ? GlobalInfo::UIPopupPause : GlobalInfo::UIMenuBattle);
        BackToTheFight();
    }
}

TEST_F(QuickPresses, YesAnswersAtOnceTheQuestionThatTheBackKeyHasOpened) {
    Boot();
    StepSeconds(0.5);
    Input::KeyDown(std::string(Input::BACK_KEY));
    StepFrames();
    Input::KeyUp(std::string(Input::BACK_KEY));
    ASSERT_EQ(TopScreen(), GlobalInfo::UIPopupMessage);
    StepSeconds(0.1);
    Input::KeyDown("Y");
    StepFrames();
    Input::KeyUp("Y");
    StepFrames();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(QuickPresses, AHeldBackKeyAnswersOnceWhatCameByItselfOnceItHasBeenSeen) {
    Boot();
    // The third visit home brings an offer by itself, at once.
    for (int visit = 0; visit < 3 && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupIAPPack); ++visit) {
        CanvasManager::Push(GlobalInfo::UIMenuGameMode);
        StepSeconds(0.5);
        PressBack();
        ASSERT_TRUE(StepUntil([] { return TopScreen() != GlobalInfo::UIMenuGameMode; }, 0.5));
    }
    ASSERT_EQ(TopScreen(), GlobalInfo::UIPopupIAPPack);
    const double came = CanvasManager::GetCurrentMenu()->Object().ShownAt();
    Input::KeyDown(std::string(Input::BACK_KEY));
    StepSeconds(Press::BURST_GAP - 0.1 - (Time::UnscaledNow() - came));
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupIAPPack) << "too soon for the eye";
    StepSeconds(1);
    EXPECT_NE(TopScreen(), GlobalInfo::UIPopupIAPPack) << "held, it has been seen";
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain) << "and the key answers once";
    Input::KeyUp(std::string(Input::BACK_KEY));
}
