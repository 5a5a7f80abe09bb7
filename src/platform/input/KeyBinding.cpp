#include "platform/input/KeyBinding.h"

#include "platform/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"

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

}  // namespace

void KeyBinding::OnKeyDown(std::string_view key, std::span<const std::string> held) {
    // Over a copy: what is pressed may open and close screens.
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) {
        const bool isBound = std::ranges::count(binding->Keys, key, &BoundKey::Key) > 0;
        if (isBound && (binding->mPress || binding->TryPress())) return binding->Follow(held, false);
    }
}

void KeyBinding::OnKeyUp(std::span<const std::string> held, bool mayClick) {
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) binding->Follow(held, mayClick);
}

bool KeyBinding::TryPress() {
    static std::int64_t lastId = 0;
    const Handle<SceneObject> control = Object().Parent();
    const std::optional<Rect> part = VisiblePart(*control);
    if (!part || Press::ReceiverAt(part->Centre()) != control) return false;
    mControl = *part;

    Press press(--lastId, mControl.Centre());
    if (IsRunning()) {
        mPress = press;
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
        mPress->MoveTo(mControl.Centre() + glm::clamp(*slide, -1.0f, 1.0f) * mControl.Size() / 2.0f);
    } else {
        std::exchange(mPress, std::nullopt)->Release(mayClick);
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
