#include "platform/Input.h"

#include <limits>
#include <map>
#include <set>

#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/input/KeyBinding.h"

namespace Input {
namespace {

constexpr int DEFAULT_DRAG_THRESHOLD = 10;
/// How near to a click a touch must be to carry on its burst: within a fingertip's wobble.
constexpr float BURST_REACH = 80;

/// A click, and the touches that quickly followed it at the same place.
struct Burst {
    Handle<SceneObject> Receiver;
    Vec2 Position;
    double LiftedAt = -std::numeric_limits<double>::infinity();
};

std::vector<std::function<void()>> sQueued;
std::map<std::int64_t, Press> sFingers;
std::vector<std::string> sHeldKeys;
std::vector<std::string> sKeysPressedThisFrame;
int sBackKeyTakers = 0;
bool sIsBackPressSpent = false;
bool sIsKeyboardInUse = false;
int sDragThreshold = DEFAULT_DRAG_THRESHOLD;
Burst sBurst;
/// The fingers that touched down in a burst where it no longer reaches what it began on. They reach nothing.
std::set<std::int64_t> sSwallowed;

void Lift(std::int64_t id, bool mayClick) {
    if (sSwallowed.erase(id) > 0) {
        sBurst.LiftedAt = Time::UnscaledNow();
        return;
    }
    auto finger = sFingers.extract(id);
    if (finger && finger.mapped().Release(mayClick)) {
        const Press& press = finger.mapped();
        sBurst = {press.Receiver(), press.Position(), Time::UnscaledNow()};
    }
}

}  // namespace

void FingerDown(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        Lift(id, false);
        if (IsInBurst(position)) {
            sSwallowed.insert(id);
            return;
        }
        // Anything else that the player presses ends a quick run of clicks.
        sBurst = {};
        KeyBinding::EndBurst();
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
        sBurst = {};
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
        sSwallowed.clear();
        sHeldKeys.clear();
        KeyBinding::OnKeyUp(sHeldKeys, false);
    });
}

bool IsInBurst(Vec2 position) {
    return Time::UnscaledNow() - sBurst.LiftedAt <= Press::BURST_GAP + Time::TOLERANCE &&
           glm::distance(position, sBurst.Position) <= BURST_REACH && Press::ReceiverAt(position) != sBurst.Receiver;
}

bool IsInBurst(std::string_view key) {
    return KeyBinding::IsInBurst(key);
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
