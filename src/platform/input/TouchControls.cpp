/*
 * Turns pointer events on on-screen buttons and sticks into input that is polled by name. Buttons
 * and sticks enter two lists shared by the whole file when enabled and leave them when disabled,
 * so a query sees enabled controls alone. A press is kept as a frame number and counts for that
 * whole frame, even if the finger has left again by the time it is asked for. The panel reads the
 * same lists to fade its `Fader` while no control is in use.
 */
#include "platform/TouchControls.h"

#include "platform/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(TouchPanel)
REGISTER_COMPONENT(TouchButton)
REGISTER_COMPONENT(TouchJoystick)
REGISTER_COMPONENT(TouchRegion)

namespace {

std::vector<const TouchButton*> sButtons;
std::vector<const TouchJoystick*> sJoysticks;

bool AnyButton(std::string_view name, bool (TouchButton::*test)() const) {
    return std::ranges::any_of(sButtons, [&](const TouchButton* button) {
        return (button->*test)() && std::ranges::count(button->Buttons, name) > 0;
    });
}

bool IsAnyControlInUse() {
    return std::ranges::any_of(sButtons, &TouchButton::IsHeld) ||
           std::ranges::any_of(sJoysticks, [](const TouchJoystick* stick) { return stick->Value() != Vec2(0); });
}

}  // namespace

float TouchControls::Axis(std::string_view name) {
    for (const TouchJoystick* stick : sJoysticks) {
        // The first enabled stick that carries the name answers, even at rest, so a later stick
        // with the same axis name is not asked.
        if (stick->AxisX == name) return stick->Value().x;
        if (stick->AxisY == name) return stick->Value().y;
    }
    return 0;
}

bool TouchControls::WasPressed(std::string_view button) {
    return AnyButton(button, &TouchButton::WasPressed);
}

bool TouchControls::IsHeld(std::string_view button) {
    return AnyButton(button, &TouchButton::IsHeld);
}

Handle<SceneObject> TouchPanel::FindControl(std::string_view name) const {
    for (const Handle<PointerTarget>& control : Object().GetAllInChildren<PointerTarget>(Inactive::Include)) {
        if (control->Object().Name == name) return &control->Object();
    }
    return nullptr;
}

void TouchPanel::OnLateFrame() {
    constexpr float FADE_SECONDS = 0.5f;
    mIdleTime = IsAnyControlInUse() ? 0 : mIdleTime + Time::Delta();
    // With `HideAfter` at 3, the factor is -6 at 0 idle seconds, 0.5 at 3.25 and 2 at 4.
    Object().Get<Fader>()->Alpha = Lerp(1.0f, HiddenAlpha, (mIdleTime - HideAfter) / FADE_SECONDS);
}

bool TouchButton::WasPressed() const {
    return mPressedInFrame == Time::Frame();
}

void TouchButton::OnEnable() {
    sButtons.push_back(this);
}

void TouchButton::OnDisable() {
    std::erase(sButtons, this);
    // A finger left in the list would make the next press after enabling look like a second
    // finger, and `OnPointerDown` would record no press.
    mFingers.clear();
}

void TouchButton::OnLateFrame() {
    if (PressedLook) PressedLook->SetActive(IsHeld());
}

void TouchButton::OnPointerDown(const Pointer& pointer) {
    // Further fingers join the hold without counting as a new press.
    if (mFingers.empty()) mPressedInFrame = Time::Frame();
    mFingers.push_back(pointer.Id);
}

Vec2 TouchJoystick::Value() const {
    // `Rest` leaves `mPush` as it was, so a stick touched and released within one frame still
    // gives its push for that frame.
    const bool isPushed = mFinger || mPressedInFrame == Time::Frame();
    return isPushed && glm::length(mPush) > DeadZone ? mPush : Vec2();
}

void TouchJoystick::Summon(const Pointer& pointer) {
    // The stick moves first, so that the press below is measured from its new centre.
    if (!mFinger) Object().Translate(Vec3(pointer.Position - Object().WorldRect().Centre(), 0));
    OnPointerDown(pointer);
}

void TouchJoystick::OnPointerDown(const Pointer& pointer) {
    if (mFinger) return;
    // Set before `OnPointerMove`, which ignores any pointer but this one.
    mFinger = pointer.Id;
    mPressedInFrame = Time::Frame();
    OnPointerMove(pointer);
}

void TouchJoystick::OnPointerMove(const Pointer& pointer) {
    constexpr float KNOB_TRAVEL = 0.3f;
    if (mFinger != pointer.Id) return;
    const Rect base = Object().WorldRect();
    // On a base 200 wide, a finger 50 to the right of the centre gives 0.5. Beyond the rim the
    // length stays at 1.
    mPush = MoveTowards(Vec2(), (pointer.Position - base.Centre()) / (base.Size() / 2.0f), 1);
    // Rounding must not turn a level push into a slightly tilted one.
    mPush *= glm::step(0.001f, glm::abs(mPush));
    if (Knob) Knob->SetAnchoredPosition(mPush * Object().Size() * KNOB_TRAVEL);
}

void TouchJoystick::OnPointerUp(const Pointer& pointer) {
    if (mFinger == pointer.Id) Rest();
}

void TouchJoystick::OnWake() {
    mHome = Object().AnchoredPosition();
}

void TouchJoystick::OnEnable() {
    sJoysticks.push_back(this);
}

void TouchJoystick::OnDisable() {
    std::erase(sJoysticks, this);
    Rest();
}

void TouchJoystick::Rest() {
    mFinger.reset();
    Object().SetAnchoredPosition(mHome);
    if (Knob) Knob->SetAnchoredPosition({});
}
