#include "platform/input/KeyBinding.h"

#include <limits>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(KeyBinding)

namespace {

std::vector<Handle<KeyBinding>> sRunning;

/// A key's click, and the presses of that key that quickly followed it.
struct Burst {
    std::string Key;
    Handle<SceneObject> Control;
    double ReleasedAt = -std::numeric_limits<double>::infinity();
};
Burst sBurst;
/// The keys that are down in a burst, where it no longer reaches the control that it began on. They press nothing.
std::vector<std::string> sSwallowed;

}  // namespace

void KeyBinding::OnKeyDown(std::string_view key, std::span<const std::string> held) {
    if (key != sBurst.Key) EndBurst();
    // Over a copy: what is pressed may open and close screens.
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) {
        const bool isBound = std::ranges::count(binding->Keys, key, &BoundKey::Key) > 0;
        if (isBound && (binding->mPress || binding->TryPress(key))) return binding->Follow(held, false);
    }
}

void KeyBinding::OnKeyUp(std::span<const std::string> held, bool mayClick) {
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) binding->Follow(held, mayClick);
    if (std::erase_if(sSwallowed, [&](const std::string& key) { return std::ranges::count(held, key) == 0; }) > 0)
        sBurst.ReleasedAt = Time::UnscaledNow();
}

void KeyBinding::EndBurst() {
    sBurst = {};
}

bool KeyBinding::IsInBurst(std::string_view key) {
    return key == sBurst.Key && Time::UnscaledNow() - sBurst.ReleasedAt <= Press::BURST_GAP + Time::TOLERANCE;
}

bool KeyBinding::TryPress(std::string_view key) {
    static std::int64_t lastId = 0;
    const Handle<SceneObject> control = Object().Parent();
    mControl = control->WorldRect();
    if (Press::ReceiverAt(mControl.Centre()) != control) return false;
    if (IsInBurst(key) && control != sBurst.Control) {
        sSwallowed.emplace_back(key);
        return true;
    }

    Press press(--lastId, mControl.Centre());
    if (IsRunning()) {
        mPress = press;
        mPressedBy = key;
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
    } else if (std::exchange(mPress, std::nullopt)->Release(mayClick)) {
        sBurst = {mPressedBy, Object().Parent(), Time::UnscaledNow()};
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
