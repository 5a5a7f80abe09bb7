#pragma once

#include "platform/Reflection.h"
#include "platform/ui/PointerTarget.h"

/// The on-screen stick and buttons, read by the names of what they feed. Only controls that run count.
namespace TouchControls {

/// From -1 to 1.
float Axis(std::string_view name);
/// Went down in this frame.
bool WasPressed(std::string_view button);
/// Is down, or was for a part of this frame.
bool IsHeld(std::string_view button);

}  // namespace TouchControls

/// Holds a set of touch controls. It has a `Fader`, and sinks to `HiddenAlpha` when none has been used for a while; the
/// controls work all the same, and using one shows them again.
class TouchPanel final : public Component {
public:
    float HideAfter = 5;
    float HiddenAlpha = 0.5f;

    /// The control of that name anywhere in the panel, or null.
    Handle<SceneObject> FindControl(std::string_view name) const;
    /// Shows the controls, and restarts their automatic hiding.
    void Show() { mIdleTime = 0; }

private:
    void OnLateFrame() override;

    float mIdleTime = 0;
};
BOOST_DESCRIBE_STRUCT(TouchPanel, (), (HideAfter, HiddenAlpha))

/// A button that counts from the moment it is touched, and for as long as any finger that touched it stays down.
class TouchButton final : public PointerTarget {
public:
    /// The names of the buttons that it feeds.
    std::vector<std::string> Buttons;
    /// Optional: active while the button is down.
    Handle<SceneObject> PressedLook;

    bool WasPressed() const;
    bool IsHeld() const { return !mFingers.empty() || WasPressed(); }
    bool ActsWhileHeld() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override { std::erase(mFingers, pointer.Id); }

    std::vector<std::int64_t> mFingers;
    std::int64_t mPressedInFrame = -1;
};
BOOST_DESCRIBE_STRUCT(TouchButton, (), (Buttons, PressedLook))

/// A stick that is pushed fully at the edge of its rectangle. It follows the first finger on it.
class TouchJoystick final : public PointerTarget {
public:
    std::string AxisX = "Horizontal";
    std::string AxisY = "Vertical";
    Handle<SceneObject> Knob;
    /// The share of a full push that counts as none.
    float DeadZone = 0.2f;

    /// The push; also that of a finger which came and went within this frame.
    Vec2 Value() const;
    /// Moves the stick under a finger for the length of its press.
    void Summon(const Pointer& pointer);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool ActsWhileHeld() const override { return true; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Rest();

    std::optional<std::int64_t> mFinger;
    std::int64_t mPressedInFrame = -1;
    Vec2 mPush;
    Vec2 mHome;
};
BOOST_DESCRIBE_STRUCT(TouchJoystick, (), (AxisX, AxisY, Knob, DeadZone))

/// An area in which a stick comes to wherever the thumb lands.
class TouchRegion final : public PointerTarget {
public:
    Handle<TouchJoystick> Joystick;

    bool ActsWhileHeld() const override { return true; }

private:
    void OnPointerDown(const Pointer& pointer) override { Joystick->Summon(pointer); }
    void OnPointerMove(const Pointer& pointer) override { Joystick->OnPointerMove(pointer); }
    void OnPointerUp(const Pointer& pointer) override { Joystick->OnPointerUp(pointer); }
};
BOOST_DESCRIBE_STRUCT(TouchRegion, (), (Joystick))
