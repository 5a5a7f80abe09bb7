/*
 * Drives fingers, keys and the wheel through Input against one spawned canvas, then checks which
 * buttons clicked and what the touch controls report. Input is given between frames and its
 * outcome read after at least one more frame. Clicks arrive as button names noted in Probe, which
 * Clicks() collects, while touch buttons and the stick are read through TouchControls. Notes and
 * input state outlive a test, so the fixture clears both.
 */
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/TouchControls.h"
#include "platform/Ui.h"
#include "platform/input/Press.h"
#include "support/Frames.h"
#include "support/Probe.h"

namespace {

/// A button, a touch button and a stick with their keys, a list of ten rows, and a popup that can cover them all.
class Fingers : public testing::Test {
protected:
    Fingers() {
        Screen::FitToWindow({1920, 1080});
        // The list is 300 high and its ten rows of 100 make 1000, so three rows show at a time and
        // the largest offset is 700. Popup comes last among its siblings, so once active it lies
        // over all of them.
        mCanvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
            {"name": "Ok", "size": 200, "position": [0, 300], "components": {"Button": {}},
             "children": [{"name": "Key", "components": {"KeyBinding": {"Keys": [{"Key": "Return"}]}}}]},
            {"name": "Fire", "size": 200, "components": {"TouchButton": {"Buttons": ["Fire"]}},
             "children": [{"name": "Key", "components": {"KeyBinding": {"Keys": [{"Key": "J"}]}}}]},
            {"name": "Stick", "size": 200, "position": [-500, 0], "components": {"TouchJoystick": {}},
             "children": [{"name": "Key", "components": {"KeyBinding": {"Keys": [
                 {"Key": "A", "Slide": [-1, 0]}, {"Key": "D", "Slide": [1, 0]}, {"Key": "W", "Slide": [0, 1]}]}}}]},
            {"name": "List", "size": [200, 300], "position": [500, 0],
             "components": {"Mask": {}, "ScrollView": {"Content": "@List/Rows"}}, "children": [
                {"name": "Rows", "anchor": "top-edge", "components": {"ColumnLayout": {"FitContent": true}}, "children": [
                    {"repeat": 10, "name": "Row{$i}", "size": [200, 100], "components": {"Button": {}}}]}]},
            {"name": "Popup", "active": false, "anchor": "fill", "components": {"Image": {"BlocksInput": true}}}]})");
        for (const Handle<Button>& button : mCanvas->GetAllInChildren<Button>()) {
            button->Clicked.Subscribe(button.Get(), [button] { Probe::Note(button->Object().Name); });
        }
        StepFrames(2);
    }

    // What a test leaves held, or in a run, must not reach into the next one run in the same process.
    ~Fingers() override {
        mCanvas->Destroy();
        StepFrames();
        Input::Reset();
        // Taking the notes and dropping them empties Probe for the next test. It comes last so
        // that notes made in the closing frame go too.
        Probe::Take();
    }

    Vec2 At(std::string_view path) const { return mCanvas->Find(path)->WorldRect().Centre(); }
    void Show(std::string_view path, bool active = true) const { mCanvas->Find(path)->SetActive(active); }
    ScrollView& List() const { return *mCanvas->GetInChildren<ScrollView>(); }
    static Vec2 Stick() { return {TouchControls::Axis("Horizontal"), TouchControls::Axis("Vertical")}; }

    // Steps a frame first, so that input given since the last one is counted, then empties the
    // notes. WasPressed holds for that same frame, so read it before stepping again. Several names
    // come joined by spaces, as in "Ok Ok Ok".
    static std::string Clicks() {
        StepFrames();
        return Probe::Take();
    }
    static void Tap(Vec2 point) {
        Input::FingerDown(0, point);
        Input::FingerUp(0, point);
    }
    static void Type(const std::string& key) {
        Input::KeyDown(key);
        Input::KeyUp(key);
    }

    Handle<SceneObject> mCanvas;
};

}  // namespace

TEST_F(Fingers, APressAndItsReleaseInsideOneFrameCountForThatFrame) {
    Tap(At("Ok"));
    Tap(At("Fire"));
    Type("D");
    Type("Escape");
    EXPECT_EQ(Clicks(), "Ok");
    EXPECT_TRUE(TouchControls::WasPressed("Fire") && TouchControls::IsHeld("Fire") &&
                Input::IsKeyHeld(Input::BACK_KEY));
    EXPECT_EQ(Stick(), Vec2(1, 0));
    StepFrames();
    EXPECT_FALSE(TouchControls::WasPressed("Fire") || TouchControls::IsHeld("Fire") ||
                 Input::IsKeyHeld(Input::BACK_KEY));
    EXPECT_EQ(Stick(), Vec2());
}

TEST_F(Fingers, TwoAtOnceEachKeepToTheirOwnControl) {
    Input::FingerDown(1, At("Stick"));
    Input::FingerDown(2, At("Fire"));
    // Finger 3 lands 90 left of the centre, inside the stick's half width of 100, but finger 1
    // already has the stick. If finger 3 steered too, or its lifting let go of the stick, the axis
    // would not stay at (1, 0).
    Input::FingerDown(3, At("Stick") - Vec2(90, 0));
    // Fire's centre is 500 to the right of the stick's, so the finger leaves the stick's square
    // and still steers it, at full deflection.
    Input::FingerMove(1, At("Fire"));
    Input::FingerUp(3, At("Stick"));
    StepFrames(2);
    EXPECT_EQ(Stick(), Vec2(1, 0));
    EXPECT_TRUE(TouchControls::IsHeld("Fire"));

    Input::FingerUp(1, At("Fire"));
    StepFrames();
    EXPECT_EQ(Stick(), Vec2());
    EXPECT_TRUE(TouchControls::IsHeld("Fire"));
}

TEST_F(Fingers, AButtonFiresOnceHoweverManyAreOnIt) {
    Input::FingerDown(1, At("Ok"));
    Input::FingerDown(2, At("Ok"));
    // A whole key press comes and goes while two fingers rest on the button; the three presses
    // together may give one click.
    Type("Return");
    Input::FingerUp(1, At("Ok"));
    Input::FingerUp(2, At("Ok"));
    EXPECT_EQ(Clicks(), "Ok");
}

TEST_F(Fingers, APressThatIsInterruptedClicksNothingAndLeavesTheButtonUsable) {
    const std::function<void()> interruptions[] = {
        [&] { Input::FingerMove(1, {}), Input::FingerUp(1, {}); },
        [&] { Show("Popup"); },
        [&] { Show("Ok", false), Show("Ok"); },
        [&] { mCanvas->Find("Ok")->Get<Button>()->Interactable = false; },
        Input::ReleaseAll,
    };
    // Taken by reference, because the message works out the index from the element's address: 0 is
    // the finger that slides off, 4 is ReleaseAll.
    for (const auto& interrupt : interruptions) {
        Input::FingerDown(1, At("Ok"));
        StepFrames();
        interrupt();
        // The finger is lifted on the button in every case, even where the interruption has
        // already let go of it, so an extra release must do nothing.
        Input::FingerUp(1, At("Ok"));
        EXPECT_EQ(Clicks(), "") << &interrupt - interruptions;

        Show("Popup", false);
        mCanvas->Find("Ok")->Get<Button>()->Interactable = true;
        Tap(At("Ok"));
        EXPECT_EQ(Clicks(), "Ok") << &interrupt - interruptions;
    }
}

TEST_F(Fingers, AControlMayBeDestroyedUnderAFingerAndAKey) {
    Input::FingerDown(1, At("Fire"));
    Input::KeyDown("J");
    StepFrames();
    mCanvas->Find("Fire")->Destroy();
    StepFrames();
    Input::FingerUp(1, {});
    Input::KeyUp("J");
    StepFrames();
    EXPECT_FALSE(TouchControls::IsHeld("Fire"));
}

TEST_F(Fingers, AKeyLetsGoWhereItsControlHasMovedMeanwhile) {
    // As a button does in a popup that grows in.
    Input::KeyDown("Return");
    StepFrames();
    // The button is 200 wide and moves 300 to the right, so its old centre ends up 200 short of
    // its new left edge. A release sent to where the press began would miss it.
    mCanvas->Find("Ok")->SetAnchoredPosition({300, 300});
    Input::KeyUp("Return");
    EXPECT_EQ(Clicks(), "Ok");
}

TEST_F(Fingers, KeysAreBlockedByWhatBlocksAFinger) {
    Show("Popup");
    Type("Return");
    Type("J");
    EXPECT_EQ(Clicks(), "");
    EXPECT_FALSE(TouchControls::WasPressed("Fire"));

    Show("Popup", false);
    Type("Return");
    Type("J");
    EXPECT_EQ(Clicks(), "Ok");
    EXPECT_TRUE(TouchControls::WasPressed("Fire"));
}

TEST_F(Fingers, TheStickFollowsTheKeysThatAreHeldUntilTheFocusIsLost) {
    const auto after = [](void (*change)(std::string), const char* key) {
        change(key);
        StepFrames();
        return Stick();
    };
    EXPECT_EQ(after(Input::KeyDown, "A"), Vec2(-1, 0));
    // Opposite keys add up: -1 and 1 give 0, and letting go of A leaves D's 1.
    EXPECT_EQ(after(Input::KeyDown, "D"), Vec2());
    EXPECT_EQ(after(Input::KeyUp, "A"), Vec2(1, 0));
    // D and W add up to (1, 1), about 1.41 long, which has to come out shortened to length 1.
    EXPECT_LT(glm::distance(after(Input::KeyDown, "W"), Direction(45)), 0.001f);
    // D and W get no KeyUp, so ReleaseAll alone has to bring the stick to rest.
    Input::ReleaseAll();
    StepFrames();
    EXPECT_EQ(Stick(), Vec2());
}

TEST_F(Fingers, AListTellsATapFromADragGlidesOnAndHidesWhatItClips) {
    // Row4 lies 400 to 500 below the list's top, beyond the 300 that the mask shows, so this tap
    // must hit nothing. The list's centre, 150 down, is on Row1, the one name expected below.
    Tap(At("List/Rows/Row4"));
    Input::FingerDown(0, At("List"));
    Input::FingerUp(0, At("List") + Vec2(0, Input::DragThreshold() - 1));
    EXPECT_EQ(Clicks(), "Row1");
    EXPECT_EQ(List().Offset(), 0);

    Input::FingerDown(0, At("List"));
    // Five moves of 20, a frame apart, build up the speed for the glide; the offset of 100 follows
    // the finger one to one.
    for (int way = 20; way <= 100; way += 20) {
        Input::FingerMove(0, At("List") + Vec2(0, way));
        StepFrames();
    }
    EXPECT_EQ(List().Offset(), 100);
    Input::FingerUp(0, At("List") + Vec2(0, 100));
    StepSeconds(3);
    EXPECT_EQ(Clicks(), "");
    EXPECT_GT(List().Offset(), 200);
}

TEST_F(Fingers, TheWheelScrollsAListWhichSpringsBackFromEitherEnd) {
    for (const auto& [notches, end] : {std::pair(-20.0f, 700.0f), {20.0f, 0.0f}}) {
        Input::Wheel(At("List"), notches);
        StepSeconds(5);
        EXPECT_NEAR(List().Offset(), end, 0.5f);
    }
    // Row5 spans 500 to 600, so bringing its middle, 550, to the list's, 150, takes an offset of
    // 400, well within 0 to 700.
    List().CentreOn(*mCanvas->Find("List/Rows/Row5"));
    Tap(At("List"));
    EXPECT_EQ(Clicks(), "Row5");
}

TEST_F(Fingers, TheRestOfAQuickBurstReachesOnlyWhatItsFirstClickReached) {
    // A card, under a dialog whose button closes it; the card opens the dialog again.
    const auto control = [](const char* name) {
        return fmt::format(R"({{"name": "{}", "size": 250, "position": [0, -300], "components": {{"Button": {{}}}},
            "children": [{{"name": "Key", "components": {{"KeyBinding": {{"Keys": [{{"Key": "B"}}]}}}}}}]}})",
                           name);
    };
    // Card and Buy share their place, size and key, so whichever is uppermost takes the press.
    const Handle<SceneObject> card = Spawn(control("Card"), mCanvas);
    const Handle<SceneObject> dialog =
        Spawn(R"({"name": "Dialog", "anchor": "fill", "components": {"Image": {"BlocksInput": true}}, "children": [)" +
                  control("Buy") + "]}",
              mCanvas);
    const Handle<SceneObject> buy = dialog->Find("Buy");
    for (const Handle<SceneObject>& button : {card, buy}) {
        button->Get<Button>()->Clicked.Subscribe(button.Get(), [&dialog, button] {
            Probe::Note(button->Name);
            dialog->SetActive(button->Name == "Card");
        });
    }
    StepFrames();
    const auto clicks = [](Vec2 point, int count) {
        for (int i = 0; i < count; ++i) {
            Input::FingerDown(0, point);
            StepFrames();
            Input::FingerUp(0, point);
            StepFrames();
        }
        return Clicks();
    };
    const auto pause = [] { StepSeconds(0.4); };

    // The first click closes the dialog. The other two land on Card, now uncovered, which must
    // ignore them.
    EXPECT_EQ(clicks(At("Dialog/Buy"), 3), "Buy");
    pause();
    EXPECT_EQ(clicks(At("Card"), 2), "Card") << "a dialog that opened under the burst";
    pause();
    EXPECT_EQ(clicks(At("Dialog/Buy"), 1), "Buy");
    pause();
    EXPECT_EQ(clicks(At("Card"), 1), "Card") << "a deliberate tap after the dialog has gone";
    pause();
    EXPECT_EQ(clicks(At("Dialog/Buy"), 1), "Buy");
    // No pause comes before this: Ok lies far from Buy and is still there after a click, so all
    // three count.
    EXPECT_EQ(clicks(At("Ok"), 3), "Ok Ok Ok") << "elsewhere at once, and on what stays";

    pause();
    for (int press = 0; press < 3; ++press) {
        Input::KeyDown("B");
        StepFrames();
        Input::KeyUp("B");
        StepFrames();
    }
    // The first B clicks Card, which opens the dialog. Buy has the same key, but the next two
    // presses belong to the same run and are dropped.
    EXPECT_EQ(Clicks(), "Card") << "a key";
    pause();
    Type("B");
    EXPECT_EQ(Clicks(), "Buy");
}

TEST_F(Fingers, AQuickRunOfAKeyFollowsItsBindingFromControlToControl) {
    // As the arrow keys do, the binding moves on to the next control once its control is clicked; here a frame later.
    const Handle<SceneObject> step =
        Spawn(R"({"name": "Step", "components": {"KeyBinding": {"Keys": [{"Key": "Down"}]}}})",
              mCanvas->Find("List/Rows/Row1"));
    StepFrames();
    for (int row = 1; row <= 3; ++row) {
        Input::KeyDown("Down");
        StepFrames();
        Input::KeyUp("Down");
        StepFrames();
        // Row1 and Row2 take turns: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1. The presses are as quick
        // as in a burst, yet they count, since the binding itself has moved to the other row.
        step->SetParent(mCanvas->Find(fmt::format("List/Rows/Row{}", row % 2 + 1)), Keep::Local);
    }
    EXPECT_EQ(Clicks(), "Row1 Row2 Row1");
}

TEST_F(Fingers, AKeyBringsItsControlIntoViewInItsListAndPressesIt) {
    Spawn(R"({"name": "Key", "components": {"KeyBinding": {"Keys": [{"Key": "Down"}]}}})",
          mCanvas->Find("List/Rows/Row8"));
    StepFrames();
    // Row8 spans 800 to 900 and starts out of sight; to show it whole the offset must reach at
    // least 900 - 300 = 600.
    Type("Down");
    EXPECT_EQ(Clicks(), "Row8");
    const Rect list = mCanvas->Find("List")->WorldRect(), row = mCanvas->Find("List/Rows/Row8")->WorldRect();
    EXPECT_TRUE(list.Min.y <= row.Min.y && row.Max.y <= list.Max.y) << "the row is wholly in sight";
}

TEST_F(Fingers, WhatIsHeldOnNothingTakesOnlyAControlThatActsWhileHeldOnceItHasBeenSeen) {
    Show("Popup");
    StepFrames();
    // On the popup, which takes nothing, over the touch button, the button and the stick.
    Input::FingerDown(1, At("Fire"));
    Input::FingerDown(2, At("Ok"));
    Input::KeyDown("D");
    Input::KeyDown("Return");
    StepFrames(30);
    EXPECT_FALSE(TouchControls::IsHeld("Fire"));
    EXPECT_EQ(Stick(), Vec2());

    // The popup closes by itself: what it uncovers has not been seen yet.
    Show("Popup", false);
    StepFrames(6);
    EXPECT_FALSE(TouchControls::IsHeld("Fire"));
    EXPECT_EQ(Stick(), Vec2());
    // Six frames were too few. After BURST_GAP more, the uncovered controls count as seen and take
    // the finger and the key that have been resting there.
    StepSeconds(Press::BURST_GAP);
    EXPECT_TRUE(TouchControls::IsHeld("Fire"));
    EXPECT_EQ(Stick(), Vec2(1, 0));

    // A click's control never takes a press that did not begin on it.
    Input::FingerUp(2, At("Ok"));
    Input::KeyUp("Return");
    EXPECT_EQ(Clicks(), "");
    Input::FingerUp(1, At("Fire"));
    Input::KeyUp("D");
    StepFrames();
    EXPECT_FALSE(TouchControls::IsHeld("Fire"));
    EXPECT_EQ(Stick(), Vec2());
}
