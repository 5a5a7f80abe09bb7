#pragma once

#include "platform/Reflection.h"
#include "platform/input/Press.h"

struct BoundKey {
    std::string Key;
    /// Where the finger slides while the key is held, in half sizes of the control: a stick's direction.
    Vec2 Slide;
};
BOOST_DESCRIBE_STRUCT(BoundKey, (), (Key, Slide))

/// Lets keys act as one finger on the control that is this object's parent. The finger goes through the hit test like
/// any other, so whatever covers the control keeps the key from it too, and like a finger's the rest of a quick run of
/// presses of a key presses nothing if its first press changed the screen. The object itself is the control's key hint:
/// it has a `Fader`, and shows while the keyboard is in use.
class KeyBinding final : public Component {
public:
    std::vector<BoundKey> Keys;

    /// Called after each change to the held keys.
    static void OnKeyDown(std::string_view key, std::span<const std::string> held);
    static void OnKeyUp(std::span<const std::string> held, bool mayClick);
    /// Whether a press of the key now would press nothing, for what it would press has not yet been seen.
    static bool IsInBurst(std::string_view key);
    /// Forgets every run of a key.
    static void Forget();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    bool TryPress(std::string_view key);
    void Follow(std::span<const std::string> held, bool mayClick);

    std::optional<Press> mPress;
    std::string mPressedBy;
    Sight mSeen;
    Rect mControl;
    /// Of the keys that were last held, in half sizes of the control.
    Vec2 mSlide;
};
BOOST_DESCRIBE_STRUCT(KeyBinding, (), (Keys))
