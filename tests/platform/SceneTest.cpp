/*
 * Checks in what order objects, routines, tweens and events run, and what becomes of them when
 * they are hidden, destroyed or copied. Probes write notes such as "A.wake" into one shared list;
 * a test steps frames by hand and compares that list with the expected text. Probe::Take empties
 * the list as it returns it, so each comparison covers what happened since the last Take, and a
 * bare Take drops the notes of the set-up. Functions stored in Probe::Actions under a note's name
 * let a test act from inside that very moment.
 */
#include "platform/Tween.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Probe.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The wait comes before the note, so starting this routine notes nothing and its first note falls
// in the next frame.
Routine NoteEveryFrame() {
    for (;;) {
        co_await NextFrame();
        Probe::Note("routine");
    }
}

// A started routine runs at once to its first wait, so the "before" note is written during
// StartRoutine. The name is taken by value because the coroutine still needs it after its caller
// has returned.
Routine NoteAroundWait(std::string name, double seconds) {
    Probe::Note(name + ".before");
    co_await WaitForSeconds(seconds);
    Probe::Note(name + ".after");
}

/// How many frames pass until something is noted.
int FramesToNextNote() {
    int frames = 0;
    // The first Take drops notes that are already there; the one in the condition uses up the note
    // it finds. A note in the first step gives 1, and a silent run ends at the limit with 1000.
    for (Probe::Take(); frames < 1000 && Probe::Take().empty(); ++frames) StepFrames();
    return frames;
}

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    // The conversion to Vec2 drops z, so a test that cares about depth has to check it separately.
    return glm::distance(Vec2(arg), expected) < 0.001f;
}

}  // namespace

TEST(Frame, RunsItsPhasesInOrderAndOnlyTheScaledOnesStandAtScaleZero) {
    const Handle<Probe> probe = Probe::Make("A");
    probe->NotesFrames = true;
    probe->StartRoutine(NoteEveryFrame());
    // Nine seconds is longer than the test runs, so the tween cannot end by itself and its silence
    // in the second frame comes from the scale alone.
    Tween::Wait(*probe, 9).OnUpdate([] { Probe::Note("tween"); }).Play();
    EXPECT_EQ(Probe::Take(), "A.wake A.enable");
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.start A.frame routine tween A.animate A.physics A.late");

    Time::SetScale(0);
    // Destroying takes effect at the end of the frame: the probe still goes through the phases of
    // the next step, and its disable and destroy notes come last.
    probe->Object().Destroy();
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.frame routine A.animate A.late A.disable A.destroy");
}

TEST(Frame, AnExceptionNamesItsComponentAndTheOthersGoOn) {
    LogCapture log;
    Probe::Make("A");
    Probe::Make("B");
    // Friend was never set on this probe, so following it throws from inside A's start. B's start
    // must still come, and the fault must be logged once, with the component's name in it.
    Probe::Actions["A.start"] = [](Probe& probe) { probe.Friend->Destroy(); };
    Probe::Take();
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.start B.start");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(AllOf(HasSubstr("[Probe]"), HasSubstr("null handle"))));
}

TEST(Objects, WakeOnceWhenFirstActiveAndStartBeforeTheirFirstPicture) {
    // B begins inactive and so does not even wake. C is active with a disabled component, which
    // wakes but is not enabled.
    const auto top = Spawn(R"({"name": "A", "components": {"Probe": {"Friend": "@B"}}, "children": [
        {"name": "B", "active": false, "components": {"Probe": {}}},
        {"name": "C", "components": {"Probe": {"enabled": false}}}]})");
    EXPECT_EQ(Probe::Take(), "A.wake A.enable C.wake");

    // B is switched on in the middle of a frame and still gets its start within that same frame.
    // A.frame itself leaves no note because NotesFrames is not set, yet its action runs.
    Probe::Actions["A.frame"] = [](Probe& probe) { probe.Friend->SetActive(true); };
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.start B.wake B.enable B.start");

    // Hiding and showing the parent reaches B as well, but only disable and enable are repeated.
    // The two extra frames would reveal a second start.
    top->SetActive(false);
    top->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(Probe::Take(), "A.disable B.disable A.enable B.enable");
}

TEST(Objects, OneThatDeactivatesItselfWhileWakingIsNeverEnabled) {
    // Switching off during wake has to stop two things: A's own enable, and the wake of its child
    // B. When A is shown later it goes on with enable, without waking twice.
    Probe::Actions["A.wake"] = [](Probe& probe) { probe.Object().SetActive(false); };
    const auto top = Spawn(R"({"name": "A", "components": {"Probe": {}}, "children": [
        {"name": "B", "components": {"Probe": {}}}]})");
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.wake");
    top->SetActive(true);
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.enable B.wake B.enable A.start B.start");
}

TEST(Objects, AreDestroyedOnceAtTheEndOfTheFrameAndTheirHandlesStayNull) {
    const Handle<Probe> parent = Probe::Make("A"), child = Probe::Make("B", &parent->Object());
    const Handle<Probe> follower = Probe::Make("C");
    // This destroys another object while the end of the frame is already clearing up. C has to go
    // in the same pass, which is why its notes follow B.destroy directly.
    Probe::Actions["B.destroy"] = [&](Probe&) { follower->Object().Destroy(); };
    // The routine and the tween both wait 0.1 seconds and are cut off after one frame. Stepping a
    // whole second later shows that neither outlives its owner.
    child->StartRoutine(NoteAroundWait("routine", 0.1));
    Tween::Wait(*child, 0.1f).OnComplete([] { Probe::Note("tween"); }).Play();
    StepFrames();
    Probe::Take();

    // The parent is destroyed twice, and the child once by itself and once through its parent;
    // each may leave only one destroy note. Until the frame ends, both handles still lead to live
    // objects.
    parent->Object().Destroy();
    parent->Object().Destroy();
    child->Object().Destroy();
    EXPECT_TRUE(parent && child);
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.disable B.disable A.destroy B.destroy C.disable C.destroy");
    StepSeconds(1);
    EXPECT_EQ(Probe::Take(), "");

    // These take over the memory and the counters of those that are gone.
    for (int i = 0; i < 10; ++i) Probe::Make("New");
    // A handle must not come to life again when a new object takes the old one's place, so all
    // three are tested after ten more probes were made.
    EXPECT_FALSE(parent || child || follower);
    EXPECT_THROW(child->IsEnabled(), NullHandleError);
}

TEST(Objects, OneThatIsShownAgainWhileItTakesLeaveStillGoesCleanly) {
    const Handle<Probe> probe = Probe::Make("A");
    // The action undoes the hiding and starts new work while the object is already on its way out.
    // The late enable is answered by another disable, and the routine never gets as far as a note
    // in three frames.
    Probe::Actions["A.destroy"] = [](Probe& self) {
        self.Object().SetActive(true);
        self.StartRoutine(NoteEveryFrame());
    };
    probe->Object().Destroy();
    StepFrames(3);
    EXPECT_EQ(Probe::Take(), "A.wake A.enable A.start A.disable A.destroy A.enable A.disable");
}

// Row points to an object outside itself and to its two cells, and each cell points back to Row.
// In the copy only the outside reference may still lead to the original's target; the others must
// lead to the copy's own cells and root.
TEST(Objects, ACloneRemapsTheReferencesInsideItAndKeepsTheOthers) {
    const auto list = Spawn(R"({"children": [{"name": "Outside"},
        {"name": "Row", "components": {"Probe": {"Friend": "@Outside", "Others": "@./Cell*"}}, "children": [
            {"repeat": 2, "name": "Cell{$i}", "components": {"Probe": {"Friend": "@Row"}}}]}]})");
    const Handle<SceneObject> copy = list->Find("Row")->Clone(list);
    EXPECT_TRUE(copy->Get<Probe>()->Friend == list->Find("Outside"));
    ASSERT_EQ(copy->Get<Probe>()->Others.size(), 2u);
    EXPECT_TRUE(copy->Get<Probe>()->Others[1] == copy->Find("Cell1")->Get<Probe>());
    EXPECT_TRUE(copy->Find("Cell0")->Get<Probe>()->Friend == copy);
}

TEST(Templates, AFaultNamesTheFileAndThePlace) {
    // Each entry holds the members of one child object with a single mistake, and the word that
    // the error must mention to be of use to whoever wrote the template.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Probe": {"Friend": "@Nobody"}})", "Nobody"},
        {R"("components": {"Probe": {"Others": ["@"]}})", "Others"},
        {R"("components": {"Probe": {"NotesFrames": 3}})", "NotesFrames"},
        {R"("components": {"Probe": {"Colour": 3}})", "Colour"},
        {R"("components": {"Prob": {}})", "Prob"},
        {R"("anchor": "middle")", "middle"},
        {R"("sise": 3)", "sise"},
    };
    for (const auto& [members, culprit] : cases) {
        EXPECT_THAT([&] { Spawn(R"({"children": [{"name": "Inner", )" + members + "}]}"); },
                    testing::ThrowsMessage<AssetError>(
                        AllOf(HasSubstr("Test/Spawned"), HasSubstr("Inner"), HasSubstr(culprit))));
    }
    // Nothing was noted, so no probe woke up before its template was refused.
    EXPECT_EQ(Probe::Take(), "");
}

TEST(Scenes, OpenBesideEachOtherWhileTimeStandsAndTakeTheirObjectsAlong) {
    Assets::Override("Scenes/Index", R"(["Test/First", "Test/Second"])");
    Assets::Override("Test/First", "{}");
    Assets::Override("Test/Second", R"({"children": [{"repeat": 2, "name": "S{$i}", "components": {"Probe": {}}}]})");
    Scenes::Load(0);
    Time::SetScale(0);
    // The operation is not done when the call returns. One frame finishes it even at scale zero,
    // and the new objects start in that frame.
    const Scenes::Operation load = Scenes::LoadAsync(1);
    EXPECT_FALSE(load.IsDone());
    StepFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Probe::Take(), "S0.wake S0.enable S1.wake S1.enable S0.start S1.start");

    const Handle<SceneObject> before = SceneObject::Create("Before");
    // New objects join the active scene. "During" is therefore made in the second scene and goes
    // with it, while "Before" belongs to the first and stays.
    Scenes::SetActive(1);
    const Handle<SceneObject> during = SceneObject::Create("During");
    Scenes::UnloadAsync(1);
    StepFrames();
    EXPECT_TRUE(before && !during);
    // The index directly after "Before" shows that the first scene is active again once the second
    // has closed.
    EXPECT_EQ(SceneObject::Create("After")->SiblingIndex(), before->SiblingIndex() + 1);
}

TEST(Scenes, ClosingOneLetsGoOfEveryTemplateButNotOfWhatWasMadeFromThem) {
    Assets::Override("Scenes/Index", R"(["Test/Stage"])");
    Assets::Override("Test/Stage", "{}");
    Assets::Override("Test/Piece", R"({"children": [{"name": "Old"}]})");
    const Prefab piece("Test/Piece");
    const Handle<SceneObject> made = piece.Instantiate();
    Assets::Override("Test/Piece", R"({"children": [{"name": "New"}]})");
    EXPECT_TRUE(piece.Instantiate()->Find("Old")) << "a template is read once while it is held";

    // Opening and closing a scene is what makes the held template go. The same Prefab then reads
    // the new text, while the object made earlier keeps its old child.
    Scenes::LoadAsync(0);
    StepFrames();
    Scenes::UnloadAsync(0);
    StepFrames();
    EXPECT_TRUE(piece.Instantiate()->Find("New"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->Find("Old"));
}

TEST(Events, HandlersMayChangeTheListAndDestroyTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    auto first = std::make_unique<Entity>(), second = std::make_unique<Entity>(), third = std::make_unique<Entity>();
    const auto note = [](std::string name) { return [name](int n) { Probe::Note(name + std::to_string(n)); }; };
    event->Subscribe(first.get(), [&, own = note("first")](int n) {
        // The running handler removes its own subscription and then still uses its captures, so
        // the event must keep it alive until it returns. What it adds waits for the next Raise,
        // and second, being destroyed before its turn, is skipped.
        event->Unsubscribe(first.get());
        // During the second Raise this destroys the event itself. "late2" shows that the handlers
        // after it are still called.
        event->Subscribe(first.get(), [&](int) { event.reset(); });
        event->Subscribe(first.get(), note("late"));
        second.reset();
        own(n);
    });
    event->Subscribe(second.get(), note("second"));
    event->Subscribe(third.get(), note("third"));

    event->Raise(1);
    event->Raise(2);
    EXPECT_EQ(Probe::Take(), "first1 third1 third2 late2");
    EXPECT_FALSE(event);
}

TEST(Routines, WaitInGameTimeAndNeverResumeInTheSameFrame) {
    const Handle<Probe> probe = Probe::Make("A");
    Probe::Actions["A.start"] = [](Probe& self) { self.StartRoutine(NoteAroundWait("zero", 0)); };
    Probe::Take();
    StepFrames();
    EXPECT_EQ(Probe::Take(), "A.start zero.before");
    // A wait of zero seconds still costs one frame, so a routine never resumes in the frame in
    // which it began to wait.
    EXPECT_EQ(FramesToNextNote(), 1);

    // Half a second is 30 frames of 1/60 second. At a quarter of the speed it takes 0.5 / 0.25 = 2
    // seconds, or 120 frames, and at scale zero the count runs into its limit of 1000.
    for (const auto& [scale, frames] : {std::pair(1.0f, 30), {0.25f, 120}, {0.0f, 1000}}) {
        Time::SetScale(scale);
        probe->StartRoutine(NoteAroundWait("half", 0.5));
        EXPECT_EQ(FramesToNextNote(), frames) << scale;
    }
}

TEST(Routines, OneThatDeactivatesItsOwnObjectGoesOnToItsNextWaitAndNoFurther) {
    const Handle<Probe> probe = Probe::Make("A");
    // The handle is passed as a parameter because a coroutine keeps its parameters, whereas
    // captures would vanish with the temporary lambda at the end of this statement.
    const RoutineHandle run = probe->StartRoutine([](Handle<Probe> self) -> Routine {
        co_await NextFrame();
        // Deactivating stops the object's routines, and showing it again does not bring them back.
        // The one that is running cannot be cut off in mid-step, so it goes on to its next wait,
        // here inside the nested routine.
        self->Object().SetActive(false);
        self->Object().SetActive(true);
        co_await NoteAroundWait("inner", 0);
        Probe::Note("too far");
    }(probe));
    Probe::Take();
    StepSeconds(1);
    EXPECT_EQ(Probe::Take(), "A.start A.disable A.enable inner.before");
    EXPECT_FALSE(run);
}

TEST(Routines, OutliveADisabledComponentAndAFailureEndsOnlyItsOwnChain) {
    LogCapture log;
    const Handle<Probe> probe = Probe::Make("A");
    probe->StartRoutine([]() -> Routine {
        // The exception passes from the inner routine to the one that awaits it and ends both, but
        // it is reported only once, under the component's name.
        co_await []() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("deep down");
        }();
        Probe::Note("too far");
    }());
    probe->StartRoutine(NoteAroundWait("other", 0.1));
    // Disabling the component, unlike deactivating its object, leaves its routines running. It
    // also comes before the first frame, which is why no A.start appears.
    probe->SetEnabled(false);
    Probe::Take();
    StepSeconds(1);
    EXPECT_EQ(Probe::Take(), "other.after");
    EXPECT_THAT(log.TakeFaults(), ElementsAre("[Probe] deep down"));
}

TEST(Placement, FacingLeftIsAHalfTurnThatKeepsUpUpAndMirrorsTheChildren) {
    const auto body =
        Spawn(R"({"position": [10, 0], "children": [{"name": "Hand", "position": [3, 2], "angle": 30}]})");
    const Handle<SceneObject> hand = body->Find("Hand");
    body->SetRight({-1, 0});
    // A zero vector has no direction; the call must leave the facing as it was.
    body->SetRight({0, 0});
    EXPECT_EQ(body->Right(), Vec3(-1, 0, 0));
    EXPECT_EQ(body->Up(), Vec3(0, 1, 0));
    // The hand's offset of 3 is mirrored, 10 - 3 = 7, while its height stays 2. Its angle of 30
    // becomes 180 - 30 = 150.
    EXPECT_EQ(hand->Position(), Vec3(7, 2, 0));
    EXPECT_THAT(hand->Right(), IsNear(Direction(150)));

    hand->SetRight({0, 1});
    EXPECT_THAT(hand->Right(), IsNear(Vec2(0, 1)));
    EXPECT_THAT(hand->Up(), IsNear(Vec2(-1, 0)));

    body->SetRight({1, 0});
    // A negative scale mirrors the children too, but not the body's own Right. The hand lands at
    // 10 - 2 * 3 = 4.
    body->SetLocalScale({-2, 1, 1});
    EXPECT_EQ(body->Right(), Vec3(1, 0, 0));
    EXPECT_EQ(hand->Position(), Vec3(4, 2, 0));
}

TEST(Placement, ReparentingKeepsThePlaceInTheWorldAndRefusesALoop) {
    const auto holder = Spawn(R"({"position": [5, 5], "scale": 2})");
    holder->SetRight({-1, 0});
    const auto thing = Spawn(R"({"position": [1, 2, 3], "angle": 40})");
    // A point off both axes is used because it would move if the position, the angle or the scale
    // changed, or if the thing were mirrored by its new parent.
    const Vec3 tip = thing->TransformPoint({1, 1, 0});
    thing->SetParent(holder);
    EXPECT_THAT(thing->TransformPoint({1, 1, 0}), IsNear(Vec2(tip)));
    EXPECT_EQ(thing->Position().z, 3);
    EXPECT_THROW(holder->SetParent(thing), std::logic_error);
}
