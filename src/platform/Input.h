#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"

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

/// The rest of a quick run of clicks at one place, or of presses of one key, reaches nothing where its first click
/// changed the screen there, by closing, opening or replacing one (see `Press::BURST_GAP`). So the second click of a
/// double click cannot buy what the first has opened, nor what a closing dialog has uncovered; and on one screen, as in
/// a fight, no press is lost. Whether a finger that touched there now would for that reach nothing.
bool IsInBurst(Vec2 position);
/// Whether a press of the key now would carry on such a run.
bool IsInBurst(std::string_view key);

/// Also true for the one frame in which the key went both down and up.
bool IsKeyHeld(std::string_view key);
/// True for the frame in which the key went down.
bool WasKeyPressed(std::string_view key);
/// False while the key is taken, and after that until it has been let go.
bool IsBackKeyHeld();
/// For what lies over the whole game and reads the key itself. Each `true` is undone by one `false`.
void SetBackKeyTaken(bool taken);

/// While this is true, controls show their keys.
bool IsKeyboardInUse();
void SetKeyboardInUse(bool inUse);

/// How many pixels a finger must travel before a press becomes a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

/// The frame loop's.
void Dispatch();

}  // namespace Input
