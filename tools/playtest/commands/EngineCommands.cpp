// The script commands that know nothing of the game. docs/playtest.md describes them.

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "playtest/Script.h"

namespace {

// hold and drag share this finger, so each must lift it before it returns.
constexpr std::int64_t HOLDING_FINGER = 1;
constexpr double KEY_TAP_SECONDS = 0.05;
constexpr double TEXT_PATIENCE = 5;

const ScriptCommand sWait("wait", [](Pilot& pilot, const Arguments& words) { pilot.Wait(words.Seconds(0)); });

const ScriptCommand sSee("see", [](Pilot& pilot, const Arguments& words) {
    pilot.WaitFor(words.Text(0), words.SecondsOr(1, Pilot::PATIENCE));
});

// The object is looked up again on each check. One that was never there counts as gone at once.
const ScriptCommand sGone("gone", [](Pilot& pilot, const Arguments& words) {
    pilot.WaitUntil([&] { return !pilot.Find(words.Text(0)); }, "it to go", words.SecondsOr(1, Pilot::PATIENCE));
});

// Passes once the label contains the second word anywhere within it; the whole text need not
// match. The object is found again on each check, so a label that is replaced meanwhile is still
// followed. The failure message is built before the wait begins, and therefore quotes the text as
// it stood at the start.
const ScriptCommand sText("text", [](Pilot& pilot, const Arguments& words) {
    const auto shown = [&] { return Pilot::TextOf(*pilot.WaitFor(words.Text(0))); };
    pilot.WaitUntil([&] { return shown().find(words.Text(1)) != std::string::npos; },
                    fmt::format("that text in place of \"{}\"", shown()), words.SecondsOr(2, TEXT_PATIENCE));
});

const ScriptCommand sTap("tap", [](Pilot& pilot, const Arguments& words) { pilot.Tap(words.Text(0)); });

// Waits for the object to exist, then tests it just once. An object that is missing fails in the
// wait, and does not pass as blocked.
const ScriptCommand sBlocked("blocked", [](Pilot& pilot, const Arguments& words) {
    if (Pilot::IsReachable(*pilot.WaitFor(words.Text(0)))) throw PlaytestFailure("a finger can reach it");
});

const ScriptCommand sHold("hold", [](Pilot& pilot, const Arguments& words) {
    const Vec2 from = pilot.Reach(words.Text(0));
    // The offset is optional but comes as a pair: with a third word present, the fourth is read
    // too. Without them the finger stays where it landed.
    const Vec2 to = from + (words.Count() > 2 ? Vec2(words.Number(2), words.Number(3)) : Vec2());
    Input::FingerDown(HOLDING_FINGER, from);
    Input::FingerMove(HOLDING_FINGER, to);
    pilot.Wait(words.Seconds(1));
    Input::FingerUp(HOLDING_FINGER, to);
    // A frame must run after the finger lifts, so that the game has handled the release before the
    // next command.
    pilot.Step();
});

const ScriptCommand sDrag("drag", [](Pilot& pilot, const Arguments& words) {
    constexpr int FRAMES = 15;
    const Vec2 from = pilot.Reach(words.Text(0)), to = from + Vec2(words.Number(1), words.Number(2));
    Input::FingerDown(HOLDING_FINGER, from);
    // Counts from 1 to FRAMES so that the last move lands on the target itself. A drag of 150
    // units goes 10 units a frame. The cast makes the division a float one; between integers it
    // would give 0 until the last frame.
    for (int i = 1; i <= FRAMES; ++i) {
        Input::FingerMove(HOLDING_FINGER, Lerp(from, to, static_cast<float>(i) / FRAMES));
        pilot.Step();
    }
    Input::FingerUp(HOLDING_FINGER, to);
    pilot.Step();
});

const ScriptCommand sKey("key", [](Pilot& pilot, const Arguments& words) {
    pilot.HoldKey(words.Text(0), words.SecondsOr(1, KEY_TAP_SECONDS));
});

const ScriptCommand sKeyDown("key-down", [](Pilot&, const Arguments& words) { Input::KeyDown(words.Text(0)); });

const ScriptCommand sKeyUp("key-up", [](Pilot&, const Arguments& words) { Input::KeyUp(words.Text(0)); });

const ScriptCommand sClock("clock", [](Pilot&, const Arguments& words) { Clock::Advance(words.Seconds(0)); });

// Goes through the whole round trip in one command. The clock moves while the application is
// paused, so the game finds the time gone when it resumes. Focus is lost before the pause and
// regained after it, and the step at the end lets a frame run with the game back in front.
const ScriptCommand sMinimise("minimise", [](Pilot& pilot, const Arguments& words) {
    Application::SetFocus(false);
    Application::SetPaused(true);
    Clock::Advance(words.Seconds(0));
    Application::SetPaused(false);
    Application::SetFocus(true);
    pilot.Step();
});

const ScriptCommand sSettings("settings", [](Pilot& pilot, const Arguments& words) {
    // Nothing has read the settings until the game's first frame.
    pilot.Boot();
    Settings::Override(words.Text(0));
});

const ScriptCommand sWindow("window", [](Pilot& pilot, const Arguments& words) {
    pilot.Resize({words.Integer(0), words.Integer(1)});
});

const ScriptCommand sEmptyStage("empty-stage", [](Pilot& pilot, const Arguments&) { pilot.UseEmptyStage(); });

// The optional second word names the parent, which is waited for; without it the prefab has none.
// Booting comes first so that the game is running when the object is made.
const ScriptCommand sSpawn("spawn", [](Pilot& pilot, const Arguments& words) {
    pilot.Boot();
    Prefab(words.Text(0)).Instantiate(words.Count() > 1 ? pilot.WaitFor(words.Text(1)) : nullptr);
    pilot.Step();
});

const ScriptCommand sShot("shot",
                          [](Pilot& pilot, const Arguments& words) { pilot.Save(pilot.Capture(), words.Text(0)); });

const ScriptCommand sShots("shots", [](Pilot& pilot, const Arguments& words) { pilot.SaveShapes(words.Text(0)); });

const ScriptCommand sStrip("strip", [](Pilot& pilot, const Arguments& words) {
    constexpr int COLUMNS = 4;
    constexpr float SCALE = 0.375f;
    std::vector<Picture> pictures;
    // Each picture is taken before its wait, so the first shows the present moment. Six pictures
    // half a second apart cover about 2.5 seconds, though the command takes about 3, since it
    // waits after the last one too.
    for (int i = 0; i < words.Integer(1); ++i) {
        pictures.push_back(pilot.Capture(SCALE));
        pilot.Wait(words.Seconds(2));
    }
    pilot.SaveSheet(pictures, COLUMNS, words.Text(0));
});

}  // namespace
