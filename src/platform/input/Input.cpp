#include "platform/Input.h"

#include <map>

#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/input/KeyBinding.h"

namespace Input {
namespace {

constexpr int DEFAULT_DRAG_THRESHOLD = 10;
/// How near to a click a touch must be to carry on its burst: within a fingertip's wobble.
constexpr float BURST_REACH = 80;

/// A click, and the touches that quickly followed it at the same place. Each finger's run is its own: a thumb on the
/// stick neither starts nor ends the run of the other thumb, since they lie apart.
struct Burst {
    Sight Seen;
    Vec2 Position;
    double LiftedAt = 0;

    bool Reaches(Vec2 point) const {
        return Time::UnscaledNow() - LiftedAt <= Press::BURST_GAP + Time::TOLERANCE &&
               glm::distance(point, Position) <= BURST_REACH;
    }
};

std::vector<std::function<void()>> sQueued;
std::map<std::int64_t, Press> sFingers;
std::vector<std::string> sHeldKeys;
std::vector<std::string> sKeysPressedThisFrame;
int sBackKeyTakers = 0;
bool sIsBackPressSpent = false;
bool sIsKeyboardInUse = false;
int sDragThreshold = DEFAULT_DRAG_THRESHOLD;
std::vector<Burst> sBursts;
/// The fingers that touched down in a burst whose first click changed the screen there, with the place of that burst.
/// They reach nothing.
std::map<std::int64_t, Vec2> sSwallowed;

/// The run that a touch at the point would carry on, if any.
Burst* BurstAt(Vec2 point) {
    std::erase_if(sBursts, [](const Burst& burst) { return !burst.Reaches(burst.Position); });
    const auto found = std::ranges::find_if(sBursts, [&](const Burst& burst) { return burst.Reaches(point); });
    return found == sBursts.end() ? nullptr : &*found;
}

void Lift(std::int64_t id, bool mayClick) {
    if (const auto swallowed = sSwallowed.extract(id)) {
        if (Burst* burst = BurstAt(swallowed.mapped())) burst->LiftedAt = Time::UnscaledNow();
        return;
    }
    auto finger = sFingers.extract(id);
    if (finger && finger.mapped().Release(mayClick)) {
        const Press& press = finger.mapped();
        std::erase_if(sBursts, [&](const Burst& burst) { return burst.Reaches(press.Position()); });
        sBursts.push_back({press.Seen(), press.Position(), Time::UnscaledNow()});
    }
}

}  // namespace

void FingerDown(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        Lift(id, false);
        if (IsInBurst(position)) {
            sSwallowed.emplace(id, BurstAt(position)->Position);
            return;
        }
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
        sSwallowed.clear();
        sHeldKeys.clear();
        KeyBinding::OnKeyUp(sHeldKeys, false);
    });
}

bool IsInBurst(Vec2 position) {
    const Burst* burst = BurstAt(position);
    return burst && Press::SightAt(position) != burst->Seen;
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
