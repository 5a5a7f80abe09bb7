#include "platform/Input.h"

#include <map>

#include "platform/core/Faults.h"
#include "platform/input/KeyBinding.h"

namespace Input {
namespace {

constexpr int DEFAULT_DRAG_THRESHOLD = 10;

std::vector<std::function<void()>> sQueued;
std::map<std::int64_t, Press> sFingers;
std::vector<std::string> sHeldKeys;
std::vector<std::string> sKeysPressedThisFrame;
int sBackKeyTakers = 0;
bool sIsBackPressSpent = false;
bool sIsKeyboardInUse = false;
int sDragThreshold = DEFAULT_DRAG_THRESHOLD;

void Lift(std::int64_t id, bool mayClick) {
    if (auto finger = sFingers.extract(id)) finger.mapped().Release(mayClick);
}

}  // namespace

void FingerDown(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        Lift(id, false);
        sFingers.try_emplace(id, id, position);
    });
}

void FingerMove(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        if (const auto finger = sFingers.find(id); finger != sFingers.end()) finger->second.MoveTo(position);
    });
}

void FingerUp(std::int64_t id, Vec2 position) {
    FingerMove(id, position);
    sQueued.push_back([=] { Lift(id, true); });
}

void Wheel(Vec2 position, float notches) {
    sQueued.push_back([=] {
        if (const Handle<PointerTarget> target = Press::DraggableAt(position)) target->OnWheel(notches);
    });
}

void KeyDown(std::string key) {
    sQueued.push_back([key = std::move(key)] {
        if (std::ranges::count(sHeldKeys, key) > 0) return;
        sHeldKeys.push_back(key);
        sKeysPressedThisFrame.push_back(key);
        // A phone's back key says nothing about a keyboard.
        if (key != BACK_KEY) sIsKeyboardInUse = true;
        KeyBinding::OnKeyDown(key, sHeldKeys);
    });
}

void KeyUp(std::string key) {
    sQueued.push_back([key = std::move(key)] {
        std::erase(sHeldKeys, key);
        KeyBinding::OnKeyUp(sHeldKeys, true);
    });
}

void ReleaseAll() {
    sQueued.push_back([] {
        while (!sFingers.empty()) Lift(sFingers.begin()->first, false);
        sHeldKeys.clear();
        KeyBinding::OnKeyUp(sHeldKeys, false);
    });
}

bool IsKeyHeld(std::string_view key) {
    return std::ranges::count(sHeldKeys, key) + std::ranges::count(sKeysPressedThisFrame, key) > 0;
}

bool WasKeyPressed(std::string_view key) {
    return std::ranges::count(sKeysPressedThisFrame, key) > 0;
}

bool IsBackKeyHeld() {
    return sBackKeyTakers == 0 && !sIsBackPressSpent && IsKeyHeld(BACK_KEY);
}

void SetBackKeyTaken(bool taken) {
    sBackKeyTakers += taken ? 1 : -1;
    sIsBackPressSpent = IsKeyHeld(BACK_KEY);
}

bool IsKeyboardInUse() {
    return sIsKeyboardInUse;
}

void SetKeyboardInUse(bool inUse) {
    sIsKeyboardInUse = inUse;
}

int DragThreshold() {
    return sDragThreshold;
}

void SetDragThreshold(int pixels) {
    sDragThreshold = pixels;
}

void Dispatch() {
    sKeysPressedThisFrame.clear();
    sIsBackPressSpent = sIsBackPressSpent && IsKeyHeld(BACK_KEY);
    for (const auto& event : std::exchange(sQueued, {})) Guarded(typeid(Press), event);
}

}  // namespace Input
