/*
 * Runs the battle tutorial and the casino's menu sequence, and checks which input they let
 * through, where their overlay lies and how they end. A battle test starts from a save whose
 * tutorial is not done and may then jump to a step by calling its start method. TutorialManager
 * keeps the step and the OnTutorial flag, while TutorialCanvas shows the texts, the frame and the
 * skip button, so the tests read progress from one and layout from the other. However a sequence
 * ends, the overlay needs a moment to clear before it is checked.
 */
#include "battle/BattleScreensFixture.h"
#include "battle/tutorial/TutorialManager.h"
#include "platform/Input.h"
#include "platform/TouchControls.h"
#include "platform/render/Screen.h"

namespace {

using Step = TutorialManager::eTutorialStep;

/// 4:3, 16:9 and 21:9, at one pixel to a unit.
constexpr Vec2 SHAPES[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
/// More frames than the frame takes to beat in and out.
constexpr int PULSE_FRAMES = 64;
/// A gap that a player sees at the smallest window, where a unit is two thirds of a pixel.
constexpr float SEEN_GAP = 6;

// Edges that touch count as enclosed, so a piece flush with the screen's border passes.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

class Tutorial : public BattleScreensFixture {
protected:
    static TutorialManager& Manager() { return TutorialManager::I(); }
    static TutorialCanvas& Overlay() { return *Scenes::FindFirst<TutorialCanvas>(); }

    // The save marks the tutorial as not done, which is what makes it start along with the battle.
    void StartFirstBattle() { StartFight({.Mode = GameMode::STORY}, R"({"IsDoneTutorial": false})"); }

    /// Starts the casino's sequence over a screen with its first button.
    Handle<SceneObject> StartCasinoSequence() {
        Boot(R"({"TutorialStep": 1})");
        // The button is put on the current menu before the sequence starts, since the sequence has
        // to find it there. No second button is made, and the tests of the ending build on that.
        const Handle<SceneObject> button =
            Spawn(R"({"name": "CasinoButton", "size": 200, "components": {"Button": {}, "TutorialButton": {}}})",
                  &CanvasManager::GetCurrentMenu()->Object());
        Manager().StartUITutorial(TutorialManager::eTutorialUIStep::Casino);
        StepSeconds(1);
        EXPECT_TRUE(Manager().OnTutorial);
        return button;
    }

    // Looks at the pieces below the overlay, not at the overlay itself, which stays in the scene.
    // The half second gives them time to disappear.
    static void ExpectOverlayGone() {
        StepSeconds(0.5);
        for (const SceneObject& piece : Overlay().Object().Children()) {
            EXPECT_FALSE(piece.GetInChildren<Drawable>()) << piece.Name;
        }
    }
};

TEST_F(Tutorial, OnlyTheSpotlightedControlWorksWhateverShapeTheWindowTakes) {
    StartFirstBattle();
    // The battle opens on the step for moving, so the attack key must not reach the fighter yet.
    Press("J");
    EXPECT_FALSE(PlayerFighter().inputCtr->attack);

    Manager().StartTutorialFight();
    Screen::FitToWindow({1680, 720});
    StepFrames(2);
    // Of these four keys just the two J presses count, hence 2/3. U and D must neither charge ki
    // nor move the fighter, and the new window shape must not stop the J that follows them.
    for (const char* key : {"J", "U", "D", "J"}) {
        Press(key);
        EXPECT_FALSE(PlayerFighter().inputCtr->ki || PlayerFighter().inputCtr->IsMoving());
        StepFrames(2);
    }
    EXPECT_EQ(Overlay().TutorialProgressText->Text, "Atk count: 2/3");
}

TEST_F(Tutorial, ItsFramesHugTheirControlsAndItsMessageAndSkipHideNoneOfThePlayersHud) {
    StartFirstBattle();
    BattleMenu& hud = BattleMenu::I();
    const TouchPanel& panel = *Scenes::FindFirst<TouchPanel>();
    // The controls are looked up through functions, so each reading gets the control as it is at
    // that moment.
    const auto stick = [&] { return panel.FindControl("Joystick-0"); };
    const auto block = [&] { return panel.FindControl("BLOCK-Button"); };
    const auto change = [&] { return Handle<SceneObject>(&hud.ChangeCharacterButton[0]->Object()); };
    const std::pair<void (TutorialManager::*)(), std::function<Handle<SceneObject>()>> steps[] = {
        {&TutorialManager::StartTutorialMove, stick},
        {&TutorialManager::StartTutorialBlock, block},
        {&TutorialManager::StartTutorialChangeFighter, change}};

    // Also where the HUD shows the hits lower down.
    for (const float lowered : {0, 90}) {
        // The hit counters have to be showing before their labels are collected. Translate adds to
        // the present position, so the rounds with 0 and then 90 leave them 90 lower in the
        // second.
        hud.OnHitCount(true);
        for (const Handle<HitCountEffect>& count : hud.HitCounts) count->Object().Translate(Vec3(0, -lowered, 0));
        std::vector<Rect> keptInSight{hud.P1Name->Object().WorldRect(), hud.P1KiText->Object().WorldRect()};
        for (const Handle<Label>& part : hud.HitCounts[0]->Object().GetAllInChildren<Label>())
            keptInSight.push_back(part->Object().WorldRect());
        // Name, ki text and at least two labels of the counter must be there; with fewer, the
        // overlap checks below would pass without testing the counter.
        ASSERT_GE(keptInSight.size(), 4);

        // Each step is started once and then kept through the three windows, so the frame has to
        // follow its control without a new start.
        for (const auto& [start, framed] : steps) {
            (Manager().*start)();
            StepSeconds(0.5);
            for (const Vec2& window : SHAPES) {
                // A window that takes a new shape must not start the step's zooms again.
                Screen::FitToWindow(window);
                StepFrames(3);
                const Rect screen{{}, Canvas::Size()};
                SCOPED_TRACE(fmt::format("{} at {}, the hits {} lower", framed()->Name, Canvas::Size().x, lowered));
                // At every point of its beat.
                for (int moment = 0; moment < PULSE_FRAMES; moment += 2) {
                    // Both rectangles are read again at each of the 32 samples, because the frame
                    // keeps beating. It may shrink to 0.85 of its control or grow by 60 units, and
                    // its centre may stray by less than 20.
                    const Rect control = framed()->WorldRect(), frame = Overlay().MaskFrame.at(0)->WorldRect();
                    EXPECT_TRUE(Encloses(screen, frame)) << moment;
                    EXPECT_LT(glm::distance(frame.Centre(), control.Centre()), 20) << moment;
                    EXPECT_TRUE(glm::all(glm::lessThan(frame.Size(), control.Size() + 60.0f)) &&
                                glm::all(glm::greaterThan(frame.Size(), control.Size() * 0.85f)))
                        << moment;
                    for (const Handle<TouchButton>& button : panel.Object().GetAllInChildren<TouchButton>()) {
                        // The framed control is left out, since the frame has to overlap that one.
                        // The others must stay clear even when the beat is at its widest.
                        if (button->Object().Name.ends_with("-Button") && &button->Object() != framed().Get()) {
                            EXPECT_FALSE(frame.Overlaps(button->Object().WorldRect()))
                                << button->Object().Name << " " << moment;
                        }
                    }
                    StepFrames(2);
                }
                // The skip leaves in sight the inner ends of the health bars, where what is lost shows, and stands
                // apart from the pause button.
                const Rect skip = Overlay().SkipButton->Object().WorldRect();
                EXPECT_TRUE(Encloses(screen, skip));
                std::vector<Rect> top = hud.NameAndKiRects();
                for (const char* side : {"P1/Bar", "P2/Bar"}) top.push_back(hud.Object().Find(side)->WorldRect());
                for (const Rect& hudPart : top) EXPECT_FALSE(skip.Overlaps(hudPart));
                const Rect pause = hud.PauseButton->Object().WorldRect();
                // Growing the skip button by the gap on every side turns a question of distance
                // into one of overlap. The 6 units are 4 pixels at the smallest window.
                EXPECT_FALSE(Rect({skip.Min - SEEN_GAP, skip.Max + SEEN_GAP}).Overlaps(pause));
                for (const char* piece : {"Box", "Box/Coach"}) {
                    const Rect message = Overlay().MC->Find(piece)->WorldRect();
                    for (const Rect& hudPart : keptInSight) EXPECT_FALSE(message.Overlaps(hudPart)) << piece;
                    EXPECT_FALSE(message.Overlaps(skip)) << piece;
                }
            }
        }
    }
}

TEST_F(Tutorial, TheCountersFollowWhoeverIsOnTheField) {
    StartFirstBattle();
    // The switch comes before any movement, so the step can only be completed if the counter reads
    // the fighter now on the field and not the one who started.
    Battle().PlayerInfo.SwitchCharacter(0, true);
    Input::KeyDown("A");
    EXPECT_TRUE(StepUntil([] { return Manager().CurrentStep() == Step::Fight; }, 3));
    EXPECT_THAT(Events(), testing::Contains(R"(TUTORIAL_STEP{"step":"0"})"));
}

TEST_F(Tutorial, BlockingIsPraisedOnlyForMoreThanOneHit) {
    StartFirstBattle();
    for (const auto& [hits, praise] : {std::pair{1, "Good job!! Go to next step!"}, {2, "Block success! Very good!"}}) {
        Manager().StartTutorialBlock();
        // The enemy is put into its null state so that it lands no blows of its own, and the
        // number of blocked hits is exactly what the loop reports.
        EnemyFighter().ChangeState(*EnemyFighter().nullState);
        for (int hit = 0; hit < hits; ++hit) Manager().SetBlockSuccess();
        Input::KeyDown("K");
        StepSeconds(3.2);
        // The key is let go before the next round, which would otherwise begin with the block
        // already held.
        Input::KeyUp("K");
        EXPECT_EQ(Overlay().TutorialText->Text, praise);
    }
}

TEST_F(Tutorial, ItCannotBePausedAndASkipEndsItOnceAndForAll) {
    StartFirstBattle();
    PressBack();
    BattleMenu::I().PauseButton->Click();
    // Both ways to pause, the back key and the button, leave the battle on top.
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuBattle);

    Press("Tab");
    ExpectOverlayGone();
    // Tab clears the overlay, but the tutorial still counts as running until Ok is tapped.
    EXPECT_TRUE(Manager().OnTutorial);
    Tap("Ok");
    EXPECT_FALSE(Manager().OnTutorial);
    ASSERT_TRUE(StepUntilIn(PlayerFighter(), StateID::IdleStateID));

    // A second skip must do nothing: the fighter stays idle, and the closing event has still been
    // sent just once.
    Manager().SkipTutorial();
    EXPECT_EQ(PlayerFighter().stateID(), StateID::IdleStateID);
    EXPECT_EQ(CountEvents(R"(TUTORIAL_STEP{"step":"-1"})"), 1);
}

TEST_F(Tutorial, ItsEndLetsAFighterFinishLeavingTheField) {
    StartFirstBattle();
    const BaseCharacter& first = PlayerFighter();
    // The skip comes right after the switch, while the first fighter is still on its way out. A
    // distance above 500 one second later shows that it was taken off the field and not left
    // standing there.
    Battle().PlayerInfo.SwitchCharacter(0, true);
    Press("Tab");
    StepSeconds(1);
    EXPECT_GT(glm::distance(first.Position(), PlayerFighter().Position()), 500);
}

TEST_F(Tutorial, AMenuSequenceEndsWhenItsNextButtonIsMissing) {
    StartCasinoSequence();
    // The tap leads on to a button that does not exist here. The sequence must then end and save
    // step 2 instead of waiting with the overlay up.
    Tap("CasinoButton");
    EXPECT_FALSE(Manager().OnTutorial);
    EXPECT_EQ(GameData::I().GetTutorialStep(), 2);
    ExpectOverlayGone();
}

TEST_F(Tutorial, AMenuSequenceEndsWhenItsButtonIsHidden) {
    // Here the button vanishes without being tapped, and a sequence that kept waiting for it would
    // leave the player stuck behind the overlay.
    StartCasinoSequence()->SetActive(false);
    ExpectOverlayGone();
    EXPECT_FALSE(Manager().OnTutorial);
}

TEST_F(Tutorial, ASkippedMenuSequenceCountsAsDone) {
    StartCasinoSequence();
    Press("Tab");
    ExpectOverlayGone();
    // The save started at step 1, so 2 means that the skipped sequence is recorded like a finished
    // one.
    EXPECT_EQ(GameData::I().GetTutorialStep(), 2);
}

}  // namespace
