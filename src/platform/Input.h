#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"

class SceneObject;

/// Fingers and keys. A window or a playtest feeds them in at any time, and the next frame hands them out in order, so a
/// press and its release inside one frame still count. Positions are on the canvas.
namespace Input {

constexpr std::string_view BACK_KEY = "Escape";

/// Ids are the feeder's own, and not negative.
void FingerDown(std::int64_t id, Vec2 position);
void FingerMove(std::int64_t id, Vec2 position);
void FingerUp(std::int64_t id, Vec2 position);
void Wheel(Vec2 position, float notches);
/// Keys go by the names of their places on a US keyboard: "J", "Space", "Left", "Return".
void KeyDown(std::string key);
void KeyUp(std::string key);
/// Lifts every finger and key without clicking anything, as when the window loses the focus.
void ReleaseAll();
/// Forgets every finger, key and quick run at once, telling no control: for what starts again in the same program, as
/// a test does.
void Reset();

/// A press reaches nothing where it would answer what the eye cannot have seen yet (see `Press::IsUnseen`): a view that
/// came into sight after the first click of the quick run that the press carries on, at one place or of one key, or one
/// that came by itself just now. So the second click of a double click cannot buy what the first has opened, nor what
/// a closing dialog has uncovered, nor a dialog that opened by itself under a finger; while in a view that stays, as in
/// a fight, no press is lost. Whether a finger that touched there now would for that reach nothing. It changes nothing.
bool IsInBurst(Vec2 position);
/// Whether a press of the key now would for that press nothing. A key that reached nothing for coming too soon, and is
/// still held, acts once what it would reach has been in sight for `Press::BURST_GAP`, as a finger does.
bool IsInBurst(std::string_view key);

/// Also true for the one frame in which the key went both down and up.
bool IsKeyHeld(std::string_view key);
/// True for the frame in which the key went down.
bool WasKeyPressed(std::string_view key);
/// Answers the back key while it lives: the newest that lives takes each press, as a dialog over the whole game takes
/// it from the screens below. `view` names what a press would answer at that moment, null for nothing, so that the key
/// follows the rule of every key: the rest of a quick run of it reaches nothing that its first press brought into sight
/// or uncovered, nor what came by itself just now (see `IsInBurst`). A held key answers once. `answer` runs within the
/// frame loop's `Answering`.
class BackKeyAnswer {
public:
    BackKeyAnswer(std::function<Handle<SceneObject>()> view, std::function<void()> answer);
    ~BackKeyAnswer();
    BackKeyAnswer(const BackKeyAnswer&) = delete;
    BackKeyAnswer& operator=(const BackKeyAnswer&) = delete;

    Handle<SceneObject> View() const { return mView(); }
    void Answer() const { mAnswer(); }

private:
    std::function<Handle<SceneObject>()> mView;
    std::function<void()> mAnswer;
};

/// While one lives, what comes into sight answers the player (`SceneObject::CameByItself`). The frame loop holds one
/// while it hands out fingers and keys, the back key among them; so must whatever answers a key that it reads itself.
class Answering {
public:
    Answering();
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
};
bool IsAnswering();

/// While this is true, controls show their keys.
bool IsKeyboardInUse();
void SetKeyboardInUse(bool inUse);

/// How many pixels a finger must travel before a press becomes a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

/// The frame loop's.
void Dispatch();

}  // namespace Input
