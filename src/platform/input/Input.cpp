#include "platform/Input.h"

#include <map>

#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/input/KeyBinding.h"
#include "platform/scene/SceneObject.h"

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
bool sIsKeyboardInUse = false;
int sDragThreshold = DEFAULT_DRAG_THRESHOLD;
int sAnswering = 0;
std::vector<Burst> sBursts;
std::vector<const BackKeyAnswer*> sBackKeyAnswers;

/// A finger that touched down where it could reach only what the eye had not yet seen, with that place and where it is
/// now. It reaches nothing, and carries on the run there, if any, until what it would reach has been seen.
struct RefusedFinger {
    Refusal Why;
    Vec2 DownAt;
    Vec2 At;
};
std::map<std::int64_t, RefusedFinger> sRefused;
/// The fingers that touched down on nothing that a finger can press or drag, with what they see where they are now and
/// since when. A control that acts while held takes such a finger once it has been in sight for `Press::BURST_GAP`: a
/// thumb laid on the glass while a fight is loading steers once it is on.
std::map<std::int64_t, RefusedFinger> sResting;
/// The press of the back key that is held, if it reached nothing for coming too soon.
std::optional<Refusal> sRefusedBack;

/// The run that a touch at the point would carry on, if any.
const Burst* BurstAt(Vec2 point) {
    const auto found = std::ranges::find_if(sBursts, [&](const Burst& burst) { return burst.Reaches(point); });
    return found == sBursts.end() ? nullptr : &*found;
}

void Lift(std::int64_t id, bool mayClick) {
    const double now = Time::UnscaledNow();
    std::erase_if(sBursts, [](const Burst& burst) { return !burst.GoesOn(); });
    if (const auto refused = sRefused.extract(id)) {
        for (Burst& burst : sBursts) {
            if (burst.Reaches(refused.mapped().DownAt)) burst.LastAt = now;
        }
        return;
    }
    if (sResting.erase(id) > 0) return;
    auto finger = sFingers.extract(id);
    if (finger && finger.mapped().Release(mayClick)) {
        const Press& press = finger.mapped();
        std::erase_if(sBursts, [&](const Burst& burst) { return burst.Reaches(press.Position()); });
        sBursts.push_back({{press.Seen(), now, now}, press.Position()});
    }
}

/// What a press of the back key would answer now, and who would answer it; null for nothing.
std::pair<const BackKeyAnswer*, Handle<SceneObject>> BackKeyTarget() {
    if (sBackKeyAnswers.empty()) return {};
    const BackKeyAnswer* answerer = sBackKeyAnswers.back();
    return {answerer, answerer->View()};
}

/// Answers a new press of the back key, unless it must reach nothing yet; or the press that was refused, once it may.
void AnswerBackKey() {
    const auto [answerer, view] = BackKeyTarget();
    if (!view) return;
    const Sight seen = Press::SightOf(*view);
    if (sRefusedBack) {
        if (!sRefusedBack->IsOver(seen)) return;
        sRefusedBack.reset();
    } else if (const ClickRun* run = KeyRun::Of(BACK_KEY); Press::IsUnseen(seen, run)) {
        sRefusedBack = Refusal::Of(seen, run);
        return;
    }
    KeyRun::Clicked(BACK_KEY, seen);
    answerer->Answer();
}

/// Lets the presses that were refused for coming too soon act, where they are still held and have seen by now what
/// they would reach.
void TakeUpRefusals() {
    for (auto refused = sRefused.begin(); refused != sRefused.end();) {
        const auto [id, finger] = *refused;
        if (!finger.Why.IsOver(Press::SightAt(finger.At))) {
            ++refused;
            continue;
        }
        refused = sRefused.erase(refused);
        sFingers.try_emplace(id, id, finger.At);
    }
    for (auto resting = sResting.begin(); Press::IsFrameToLookAgain() && resting != sResting.end();) {
        const Sight seen = Press::SightAt(resting->second.At);
        resting->second.Why.Follow(seen);
        const Handle<SceneObject> receiver = Press::ReceiverAt(resting->second.At);
        if (!receiver || !Press::ActsWhileHeld(*receiver) || !resting->second.Why.IsOver(seen)) {
            ++resting;
            continue;
        }
        const auto [id, finger] = *resting;
        resting = sResting.erase(resting);
        sFingers.try_emplace(id, id, finger.At);
    }
    KeyBinding::OnKeysHeld(sHeldKeys);
    if (sRefusedBack) AnswerBackKey();
}

}  // namespace

void FingerDown(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        Lift(id, false);
        const Sight seen = Press::SightAt(position);
        if (const Burst* run = BurstAt(position); Press::IsUnseen(seen, run)) {
            sRefused.insert_or_assign(id, RefusedFinger{Refusal::Of(seen, run), position, position});
            return;
        }
        const auto finger = sFingers.try_emplace(id, id, position).first;
        if (finger->second.TookNothing()) {
            sFingers.erase(finger);
            Refusal waiting = Refusal::Of(seen, nullptr);
            waiting.LookedAt = Time::UnscaledNow();
            sResting.insert_or_assign(id, RefusedFinger{waiting, position, position});
        }
    });
}

void FingerMove(std::int64_t id, Vec2 position) {
    sQueued.push_back([=] {
        if (const auto finger = sFingers.find(id); finger != sFingers.end()) finger->second.MoveTo(position);
        for (auto* waiting : {&sRefused, &sResting}) {
            if (const auto finger = waiting->find(id); finger != waiting->end()) finger->second.At = position;
        }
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
        if (key == BACK_KEY) AnswerBackKey();
    });
}

void KeyUp(std::string key) {
    sQueued.push_back([key = std::move(key)] {
        std::erase(sHeldKeys, key);
        KeyBinding::OnKeyUp(sHeldKeys, true);
        if (key == BACK_KEY) {
            sRefusedBack.reset();
            KeyRun::LetGo(BACK_KEY);
        }
    });
}

void ReleaseAll() {
    sQueued.push_back([] {
        while (!sFingers.empty()) Lift(sFingers.begin()->first, false);
        sRefused.clear();
        sResting.clear();
        sRefusedBack.reset();
        sHeldKeys.clear();
        KeyBinding::OnKeyUp(sHeldKeys, false);
    });
}

void Reset() {
    sQueued.clear();
    sFingers.clear();
    sHeldKeys.clear();
    sKeysPressedThisFrame.clear();
    sIsKeyboardInUse = false;
    sDragThreshold = DEFAULT_DRAG_THRESHOLD;
    sBursts.clear();
    sRefused.clear();
    sResting.clear();
    sRefusedBack.reset();
    KeyBinding::Forget();
}

bool IsInBurst(Vec2 position) {
    return Press::IsUnseen(Press::SightAt(position), BurstAt(position));
}

bool IsInBurst(std::string_view key) {
    if (key != BACK_KEY) return KeyBinding::IsInBurst(key);
    const Handle<SceneObject> view = BackKeyTarget().second;
    return view && Press::IsUnseen(Press::SightOf(*view), KeyRun::Of(BACK_KEY));
}

bool IsKeyHeld(std::string_view key) {
    return std::ranges::count(sHeldKeys, key) + std::ranges::count(sKeysPressedThisFrame, key) > 0;
}

bool WasKeyPressed(std::string_view key) {
    return std::ranges::count(sKeysPressedThisFrame, key) > 0;
}

BackKeyAnswer::BackKeyAnswer(std::function<Handle<SceneObject>()> view, std::function<void()> answer)
    : mView(std::move(view)), mAnswer(std::move(answer)) {
    sBackKeyAnswers.push_back(this);
}

BackKeyAnswer::~BackKeyAnswer() {
    std::erase(sBackKeyAnswers, this);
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
    const Answering answering;
    for (const auto& event : std::exchange(sQueued, {})) Guarded(typeid(Press), event);
    Guarded(typeid(Press), TakeUpRefusals);
}

}  // namespace Input
