#include "platform/input/KeyBinding.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(KeyBinding)

namespace {

std::vector<Handle<KeyBinding>> sRunning;
/// Whether a binding has come or gone since the hints were last shown.
bool sAreHintsDue = false;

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

/// Puts the list that holds a control back where it stood, unless told to keep it where it has been scrolled since.
class ListKeeper {
public:
    explicit ListKeeper(const SceneObject& control)
        : mList(control.GetInParents<ScrollView>()), mOffset(mList ? mList->Offset() : 0) {}
    ~ListKeeper() {
        if (mList && mList->Offset() != mOffset) mList->ScrollTo(mOffset);
    }
    ListKeeper(const ListKeeper&) = delete;
    ListKeeper& operator=(const ListKeeper&) = delete;

    void Keep() { mList = nullptr; }

private:
    Handle<ScrollView> mList;
    float mOffset;
};

/// A key's click, and the presses of that key that quickly followed it.
struct Burst : ClickRun {
    std::string Key;
};
Burst sBurst;

/// A key that is down where it could press only what the eye had not yet seen. It presses nothing, and carries on its
/// run, if any, until that has been seen.
struct RefusedKey {
    std::string Key;
    Refusal Why;
};
std::vector<RefusedKey> sRefused;
/// The keys that are held without pressing anything, with what the control that each would press shows and since when.
/// A control that acts while held takes such a key once it has been in sight for `Press::BURST_GAP`: D held while a
/// fight is loading steers once it is on.
std::vector<RefusedKey> sResting;

}  // namespace

const ClickRun* KeyRun::Of(std::string_view key) {
    return key == sBurst.Key && sBurst.GoesOn() ? &sBurst : nullptr;
}

void KeyRun::Clicked(std::string_view key, const Sight& seen) {
    const double now = Time::UnscaledNow();
    sBurst = {{seen, now, now}, std::string(key)};
}

void KeyRun::LetGo(std::string_view key) {
    if (Of(key)) sBurst.LastAt = Time::UnscaledNow();
}

void KeyBinding::OnKeyDown(std::string_view key, std::span<const std::string> held) {
    if (key != sBurst.Key) sBurst = {};
    // Over a copy: what is pressed may open and close screens.
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) {
        if (binding->IsBound(key) && (binding->mPress || binding->TryPress(key))) return binding->Follow(held, false);
    }
    sResting.push_back({std::string(key), {.LookedAt = Time::UnscaledNow()}});
}

void KeyBinding::OnKeyUp(std::span<const std::string> held, bool mayClick) {
    for (const Handle<KeyBinding>& binding : std::vector(sRunning)) binding->Follow(held, mayClick);
    const auto isLetGo = [&](const RefusedKey& refused) { return std::ranges::count(held, refused.Key) == 0; };
    for (const RefusedKey& refused : sRefused) {
        if (isLetGo(refused)) KeyRun::LetGo(refused.Key);
    }
    std::erase_if(sRefused, isLetGo);
    std::erase_if(sResting, isLetGo);
}

void KeyBinding::OnKeysHeld(std::span<const std::string> held) {
    // Whether the wait is over: the key presses now, or has joined a press of its control by another key. A key that
    // was refused waits on what it saw; one held on nothing on whatever it would press, if that acts while held.
    const auto takeUp = [&](RefusedKey& waiting, bool isResting) {
        for (const Handle<KeyBinding>& binding : std::vector(sRunning)) {
            if (!binding || !binding->IsBound(waiting.Key)) continue;
            if (binding->mPress) return true;
            SceneObject& control = *binding->Object().Parent();
            ListKeeper list(control);
            const std::optional<Rect> part = binding->Aim(true);
            if (!part) continue;
            const Sight seen = Press::SightOf(control);
            if (isResting) waiting.Why.Follow(seen);
            if ((isResting && !Press::ActsWhileHeld(control)) || !waiting.Why.IsOver(seen)) return false;
            list.Keep();
            binding->Begin(waiting.Key, *part);
            binding->Follow(held, false);
            return true;
        }
        if (isResting) waiting.Why.Follow({});
        return false;
    };
    // Over copies: what is pressed may open and close screens.
    for (RefusedKey& refused : std::exchange(sRefused, {})) {
        if (!takeUp(refused, false)) sRefused.push_back(std::move(refused));
    }
    if (!Press::IsFrameToLookAgain()) return;
    for (RefusedKey& resting : std::exchange(sResting, {})) {
        if (!takeUp(resting, true)) sResting.push_back(std::move(resting));
    }
}

bool KeyBinding::IsInBurst(std::string_view key) {
    for (const Handle<KeyBinding>& binding : sRunning) {
        if (!binding->IsBound(key)) continue;
        if (binding->mPress) return false;
        SceneObject& control = *binding->Object().Parent();
        const ListKeeper list(control);
        if (binding->Aim(true)) return Press::IsUnseen(Press::SightOf(control), KeyRun::Of(key));
    }
    return false;
}

void KeyBinding::Forget() {
    sBurst = {};
    sRefused.clear();
    sResting.clear();
}

bool KeyBinding::IsBound(std::string_view key) const {
    return std::ranges::count(Keys, key, &BoundKey::Key) > 0;
}

std::optional<Rect> KeyBinding::Aim(bool reveal) const {
    const SceneObject& control = *Object().Parent();
    if (const Handle<ScrollView> list = control.GetInParents<ScrollView>(); list && reveal) list->Reveal(control);
    const std::optional<Rect> part = VisiblePart(control);
    if (!part || Press::ReceiverAt(part->Centre()) != &control) return std::nullopt;
    return part;
}

bool KeyBinding::TryPress(std::string_view key) {
    SceneObject& control = *Object().Parent();
    // Back where the list stood, if the key presses nothing after all.
    ListKeeper list(control);
    const std::optional<Rect> part = Aim(true);
    if (!part) return false;
    const Sight seen = Press::SightOf(control);
    if (const ClickRun* run = KeyRun::Of(key); Press::IsUnseen(seen, run)) {
        sRefused.push_back({std::string(key), Refusal::Of(seen, run)});
        return true;
    }
    list.Keep();
    Begin(key, *part);
    return true;
}

void KeyBinding::Begin(std::string_view key, const Rect& part) {
    static std::int64_t lastId = 0;
    mControl = part;
    Press press(--lastId, mControl.Centre());
    if (IsRunning()) {
        mPress = press;
        mPressedBy = key;
        mSlide = {};
        mSeen = press.Seen();
    } else {
        press.Release(false);
    }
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
    if (std::exchange(mPress, std::nullopt)->Release(mayClick)) KeyRun::Clicked(mPressedBy, mSeen);
}

void KeyBinding::OnEnable() {
    sRunning.push_back(this);
    if (const Handle<Fader> hint = Object().Get<Fader>()) hint->Alpha = 0;
    sAreHintsDue = true;
}

void KeyBinding::OnDisable() {
    std::erase(sRunning, this);
    Follow({}, false);
    sAreHintsDue = true;
}

void KeyBinding::OnLateFrame() {
    // Where bindings come or go, so does a dialog, and its dim with it. Otherwise a hint that lags what moves by a few
    // frames is lost on the eye.
    constexpr int FRAMES_APART = 8;
    static std::int64_t shownIn = -1;
    if (!sAreHintsDue && Time::Frame() % FRAMES_APART != 0) return;
    if (std::exchange(shownIn, Time::Frame()) == Time::Frame()) return;
    sAreHintsDue = false;
    ShowHints();
}

void KeyBinding::ShowHints() {
    // As `Aim` finds each control, but in one walk through the interface for all of them, which costs no more than one.
    std::array<Vec2, Canvas::MOST_AT_ONCE> points;
    std::array<Handle<SceneObject>, Canvas::MOST_AT_ONCE> hits;
    std::array<KeyBinding*, Canvas::MOST_AT_ONCE> bindings{};
    std::size_t count = 0;
    const auto showThem = [&] {
        Canvas::HitTest(std::span(points).first(count), std::span(hits).first(count));
        for (std::size_t i = 0; i < count; ++i) {
            const bool reaches = Press::ReceiverOf(hits[i]) == bindings[i]->Object().Parent();
            bindings[i]->Object().Get<Fader>()->Alpha = reaches ? 1 : 0;
        }
        count = 0;
    };
    for (const Handle<KeyBinding>& binding : sRunning) {
        const Handle<Fader> hint = binding->Object().Get<Fader>();
        if (!hint) continue;
        const std::optional<Rect> part =
            Input::IsKeyboardInUse() ? VisiblePart(*binding->Object().Parent()) : std::nullopt;
        hint->Alpha = 0;
        if (!part) continue;
        points.at(count) = part->Centre();
        bindings.at(count) = binding.Get();
        if (++count == Canvas::MOST_AT_ONCE) showThem();
    }
    showThem();
}
