#include "platform/input/KeyBinding.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(KeyBinding)

namespace {

std::vector<Handle<KeyBinding>> sRunning;

/// The part of the control that no mask around it cuts off, as a finger would find it in a scrolled list; empty when
/// nothing of it shows.
std::optional<Rect> VisiblePart(const SceneObject& control) {
    Rect part = control.WorldRect();
    for (Handle<SceneObject> outer = control.Parent(); outer; outer = outer->Parent()) {
        const Handle<Mask> mask = outer->Get<Mask>();
        if (!mask || !mask->IsRunning()) continue;
        const Rect window = outer->WorldRect();
        part = {glm::max(part.Min, window.Min), glm::min(part.Max, window.Max)};
        if (part.Width() <= 0 || part.Height() <= 0) return std::nullopt;
    }
    return part;
}

/// Whether a finger could press the control now, or once its list has brought it into view: as a press would find it,
/// without scrolling anything.
bool IsReachable(const SceneObject& control) {
    if (const std::optional<Rect> part = VisiblePart(control)) return Press::ReceiverAt(part->Centre()) == &control;
    const Handle<ScrollView> list = control.GetInParents<ScrollView>();
    if (!list) return false;
    const Handle<SceneObject> there = Press::ReceiverAt(list->Object().WorldRect().Centre());
    return there && there->GetInParents<ScrollView>() == list;
}

/// A key's click, and the presses of that key that quickly followed it.
struct Burst : ClickRun {
    std::string Key;
};
Burst sBurst;
/// The keys that are down where they could press only what the eye had not yet seen. They press nothing, and carry on
/// their run, if any.
std::vector<std::string> sSwallowed;

const ClickRun* RunOf(std::string_view key) {
    return key == sBurst.Key && sBurst.GoesOn() ? &sBurst : nullptr;
}

}  // namespace

void KeyBinding::OnKeyDown(std::string_view key, std::span<const std::string> held) {
    if (key != sBurst.Key) sBurst = {};
    // Over a copy: what is pressed may open and close screens.
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) {
        const bool isBound = std::ranges::count(binding->Keys, key, &BoundKey::Key) > 0;
        if (isBound && (binding->mPress || binding->TryPress(key))) return binding->Follow(held, false);
    }
}

void KeyBinding::OnKeyUp(std::span<const std::string> held, bool mayClick) {
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) binding->Follow(held, mayClick);
    const auto isLetGo = [&](const std::string& key) { return std::ranges::count(held, key) == 0; };
    if (std::ranges::any_of(sSwallowed, [&](const std::string& key) { return isLetGo(key) && RunOf(key); }))
        sBurst.LastAt = Time::UnscaledNow();
    std::erase_if(sSwallowed, isLetGo);
}

bool KeyBinding::IsInBurst(std::string_view key) {
    for (const Handle<KeyBinding>& binding : sRunning) {
        if (std::ranges::count(binding->Keys, key, &BoundKey::Key) == 0) continue;
        const Handle<SceneObject> control = binding->Object().Parent();
        if (IsReachable(*control)) return Press::IsUnseen(Press::SightOf(*control), RunOf(key));
    }
    return false;
}

void KeyBinding::Forget() {
    sBurst = {};
    sSwallowed.clear();
}

bool KeyBinding::TryPress(std::string_view key) {
    static std::int64_t lastId = 0;
    const Handle<SceneObject> control = Object().Parent();
    // A key can reach a control that its list has scrolled out of sight, as the arrows do in a grid: it brings it
    // into view first, as a player would before tapping it; and back, if the key presses nothing after all.
    const Handle<ScrollView> list = control->GetInParents<ScrollView>();
    const float offset = list ? list->Offset() : 0;
    if (list) list->Reveal(*control);
    const auto pressesNothing = [&] {
        if (list && list->Offset() != offset) list->ScrollTo(offset);
    };
    const std::optional<Rect> part = VisiblePart(*control);
    if (!part || Press::ReceiverAt(part->Centre()) != control) {
        pressesNothing();
        return false;
    }
    mControl = *part;
    if (Press::IsUnseen(Press::SightOf(*control), RunOf(key))) {
        pressesNothing();
        sSwallowed.emplace_back(key);
        return true;
    }

    Press press(--lastId, mControl.Centre());
    if (IsRunning()) {
        mPress = press;
        mPressedBy = key;
        mSlide = {};
        mSeen = press.Seen();
    } else {
        press.Release(false);
    }
    return true;
}

void KeyBinding::Follow(std::span<const std::string> held, bool mayClick) {
    if (!mPress) return;
    std::optional<Vec2> slide;
    for (const BoundKey& bound : Keys) {
        if (std::ranges::count(held, bound.Key) > 0) slide = slide.value_or(Vec2()) + bound.Slide;
    }
    if (slide) {
        mSlide = glm::clamp(*slide, -1.0f, 1.0f);
        mPress->MoveTo(mControl.Centre() + mSlide * mControl.Size() / 2.0f);
        return;
    }
    // It lets go where the control is now, as a finger that kept to it would: a popup may still be growing in.
    if (const std::optional<Rect> part = VisiblePart(*Object().Parent())) {
        mPress->MoveTo(part->Centre() + mSlide * part->Size() / 2.0f);
    }
    if (std::exchange(mPress, std::nullopt)->Release(mayClick)) {
        const double now = Time::UnscaledNow();
        sBurst = {{mSeen, now, now}, mPressedBy};
    }
}

void KeyBinding::OnEnable() {
    sRunning.push_back(this);
    OnLateFrame();
}

void KeyBinding::OnDisable() {
    std::erase(sRunning, this);
    Follow({}, false);
}

void KeyBinding::OnLateFrame() {
    if (const Handle<Fader> hint = Object().Get<Fader>()) hint->Alpha = Input::IsKeyboardInUse() ? 1 : 0;
}
