/*
 * Checks when tweens take their starting value, how they end or are stopped, and what loops and
 * sequences do with time. Each test moves or waits on one object and steps frames of 1/60 second.
 * Completions are noted through Probe, so an unwanted one shows up in the text.
 */
#include "platform/Tween.h"
#include "support/Frames.h"
#include "support/Probe.h"

namespace {

struct Tweens : testing::Test {
    // Linear easing keeps the expected position simple to work out: half the time is half the way.
    Tween MoveTo(float x, float seconds) const {
        return Tween::Move(*Thing, {x, 0, 0}, seconds).WithEase(Ease::Linear);
    }
    float X() const { return Thing->Position().x; }
    static std::function<void()> Noting(std::string text) {
        return [text] { Probe::Note(text); };
    }

    Handle<SceneObject> Thing = SceneObject::Create("Thing");
};

}  // namespace

TEST_F(Tweens, TakeTheirStartAfterTheDelayOutliveDeactivationAndEndExactly) {
    const auto run = MoveTo(0.3f, 1).WithDelay(0.5f).OnComplete(Noting("done")).Play();
    StepSeconds(0.25);
    Thing->SetPosition(Vec2(100.3f, 0));
    Thing->SetActive(false);
    StepSeconds(0.75);
    // The object was moved to 100.3 during the delay, and the start is taken only afterwards. Half
    // way to 0.3 is (100.3 + 0.3) / 2 = 50.3.
    EXPECT_NEAR(X(), 50.3f, 0.01f);
    StepFrames(29);
    EXPECT_EQ(Probe::Take(), "");
    StepFrames();
    // The end is compared exactly, because a finished move must stand on its target and not on a
    // rounded sum.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(Probe::Take(), "done");
    EXPECT_FALSE(run);
}

TEST_F(Tweens, StandAtScaleZeroUnlessUnscaled) {
    Time::SetScale(0);
    MoveTo(10, 0.1f).Play();
    Tween::Wait(*Thing, 0.1f).Unscaled().OnComplete(Noting("unscaled")).Play();
    StepSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Probe::Take(), "unscaled");
}

TEST_F(Tweens, StoppingCompletesOnlyWhenAskedAndNeverAnEndlessOne) {
    MoveTo(10, 1).OnComplete(Noting("dropped")).Play();
    StepSeconds(0.5);
    Tween::StopAll(*Thing);
    StepSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);

    // This starts a new tween from within StopAll. It must be left alone by the call that is under
    // way, so its note comes only after its own 0.1 seconds.
    const auto again = [this] { Tween::Wait(*Thing, 0.1f).OnComplete(Noting("again")).Play(); };
    Tween::Sequence(*Thing)
        .Append(MoveTo(20, 1).OnComplete(Noting("step")))
        .Append(MoveTo(30, 1))
        .OnComplete(again)
        .Play();
    Tween::Wait(*Thing, 1).WithLoops(Tween::FOREVER).OnComplete(Noting("endless")).Play();
    // Completing runs both steps to their end, up to 30. The endless wait has no end to jump to
    // and is dropped without its note.
    Tween::StopAll(*Thing, true);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(Probe::Take(), "step");
    StepSeconds(2);
    EXPECT_EQ(Probe::Take(), "again");
}

TEST_F(Tweens, ASequenceCarriesLeftOverTimeOnAndCanBeStoppedFromInside) {
    Tween steps = Tween::Sequence(*Thing);
    // Each step is shorter than a frame. If the rest of a frame were lost at each step, 50 steps
    // would take 50 frames instead of half a second.
    for (int i = 1; i <= 100; ++i) steps.Append(MoveTo(i, 0.01f));
    // The sequence is stopped from inside its own step. Even though completion is asked for, the
    // move to -1 and the "done" note must not follow.
    steps.Append(Tween::Wait(*Thing, 0).OnComplete([this] { Tween::StopAll(*Thing, true); }));
    steps.Append(MoveTo(-1, 0));
    std::move(steps).OnComplete(Noting("done")).Play();
    StepSeconds(0.5);
    EXPECT_NEAR(X(), 50, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Probe::Take(), "");
}

TEST_F(Tweens, LoopsAndShakesComeBackAndAnEmptyEndlessLoopDoesNotHang) {
    // A loop of zero length uses up no time, so repeating it until the frame's time is spent would
    // never finish.
    Tween::Wait(*Thing, 0).WithLoops(Tween::FOREVER).Play();
    MoveTo(10, 0.5f).WithLoops(2, LoopMode::ThereAndBack).Play();
    StepSeconds(0.75);
    // One way takes 0.5 seconds, so 0.75 is half of the way back.
    EXPECT_NEAR(X(), 5, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(X(), 0);

    Tween::Shake(*Thing, 1, 5, 10, 90).Play();
    StepSeconds(0.1);
    EXPECT_GT(glm::length(Thing->Position()), 1);
    StepSeconds(1);
    EXPECT_EQ(Thing->Position(), Vec3());
}
