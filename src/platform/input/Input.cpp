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

/// A quick run of clicks at one place. Each finger's run is its own: a thumb on the stick neither starts nor ends the
/// run of the other thumb, since they lie apart.
struct Burst : ClickRun {
    Vec2 Position;

    bool Reaches(Vec2 point) const { return GoesOn() && glm::distance(point, Position) <= BURST_REACH; }
};

std::vector<std::function<void()>> sQueued;
std::map<std::int64_t, Press> sFingers;
std::vector<std::string> sHeldKeys;
std::vector<std::string> sKeysPressedThisFrame;
int sBackKeyTakers = 0;
bool sIsBackPressSpent = false;
bool sIsKeyboardInUse = false;
int sDragThreshold = DEFAULT_DRAG_THRESHOLD;
int sAnswering = 0;
std::vector<Burst> sBursts;
/// The fingers that touched down where they could reach only what the eye had not yet seen, with that place. They
/// reach nothing, and carry on the run there, if any.
std::map<std::int64_t, Vec2> sSwallowed;

/// The run that a touch at the point would carry on, if any.
const Burst* BurstAt(Vec2 point) {
    const auto found = std::ranges::find_if(sBursts, [&](const Burst& burst) { return burst.Reaches(point); });
    return found == sBursts.end() ? nullptr : &*found;
}

void Lift(std::int64_t id, bool mayClick) {
    const double now = Time::UnscaledNow();
    std::erase_if(sBursts, [](const Burst& burst) { return !burst.GoesOn(); });
    if (const auto swallowed = sSwallowed.extract(id)) {
        for (Burst& burst : sBursts) {
            if (burst.Reaches(swallowed.mapped())) burst.LastAt = now;
        }
        return;
    }
    auto finger = sFingers.extract(id);
    if (finger && finger.mapped().Release(mayClick)) {
        const Press& press = finger.mapped();
        std::erase_if(sBursts, [&](const Burst& burst) { return burst.Reaches(press.Position()); });
        sBursts.push_back({{press.Seen(), now, now}, press.Position()});
    }
}

}  // namespace

void FingerDown(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        Lift(id, false);
        if (IsInBurst(position)) {
            sSwallowed.emplace(id, position);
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

void Reset() {
    sQueued.clear();
    sFingers.clear();
    sHeldKeys.clear();
    sKeysPressedThisFrame.clear();
    sIsBackPressSpent = false;
    sIsKeyboardInUse = false;
    sDragThreshold = DEFAULT_DRAG_THRESHOLD;
    sBursts.clear();
    sSwallowed.clear();
    KeyBinding::Forget();
}

bool IsInBurst(Vec2 position) {
    return Press::IsUnseen(Press::SightAt(position), BurstAt(position));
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

Answering::Answering() {
    ++sAnswering;
}

Answering::~Answering() {
    --sAnswering;
}

bool IsAnswering() {
    return sAnswering > 0;
}

void Dispatch() {
    sKeysPressedThisFrame.clear();
    sIsBackPressSpent = sIsBackPressSpent && IsKeyHeld(BACK_KEY);
    const Answering answering;
    for (const auto& event : std::exchange(sQueued, {})) Guarded(typeid(Press), event);
}

}  // namespace Input
