#pragma once

#include "platform/Reflection.h"
#include "platform/input/Press.h"

struct BoundKey {
    std::string Key;
    /// Where the finger slides while the key is held, in half sizes of the control: a stick's direction.
    Vec2 Slide;
};
BOOST_DESCRIBE_STRUCT(BoundKey, (), (Key, Slide))

/// The quick run of presses of one key, which the bindings and the back key share: a press of another key ends it.
namespace KeyRun {
/// The run that a press of the key now would carry on, if any.
const ClickRun* Of(std::string_view key);
/// A press of the key has acted on what it saw: it begins a run.
void Clicked(std::string_view key, const Sight& seen);
/// A press of the key has been let go: it carries on its run, if any.
void LetGo(std::string_view key);
}  // namespace KeyRun

/// Lets keys act as one finger on the control that is this object's parent. The finger goes through the hit test like
/// any other, so whatever covers the control keeps the key from it too, and like a finger's the rest of a quick run of
/// presses of a key presses nothing if its first press changed the screen. The object itself is the control's key hint:
/// it has a `Fader`, and shows while the keyboard is in use and the key reaches the control.
class KeyBinding final : public Component {
public:
    std::vector<BoundKey> Keys;

    /// Called after each change to the held keys.
    static void OnKeyDown(std::string_view key, std::span<const std::string> held);
    static void OnKeyUp(std::span<const std::string> held, bool mayClick);
    /// Called once a frame, after the keys' changes: lets a held key that was refused press, once what it would press
    /// has been seen (`Refusal`); and one that pressed nothing, once a control that acts while held has come for it.
    static void OnKeysHeld(std::span<const std::string> held);
    /// Whether a press of the key now would press nothing, for what it would press has not yet been seen.
    static bool IsInBurst(std::string_view key);
    /// Forgets every run of a key, and every key refused or held on nothing.
    static void Forget();

private:
    /// Shows each hint while the keyboard is in use, where its key reaches its control: not through the dim of a dialog
    /// above it, nor under a tutorial. Every few frames, and in the frame in which a binding comes or goes.
    static void ShowHints();
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    bool IsBound(std::string_view key) const;
    /// Where on the control a press would land, as a finger would find it; nothing where it is covered or out of
    /// sight. With `reveal`, a control that its list has scrolled out of view is brought into it first, as a player
    /// would before tapping it, and the list stays there.
    std::optional<Rect> Aim(bool reveal) const;
    bool TryPress(std::string_view key);
    void Begin(std::string_view key, const Rect& part);
    void Follow(std::span<const std::string> held, bool mayClick);

    std::optional<Press> mPress;
    std::string mPressedBy;
    Sight mSeen;
    Rect mControl;
    /// Of the keys that were last held, in half sizes of the control.
    Vec2 mSlide;
};
BOOST_DESCRIBE_STRUCT(KeyBinding, (), (Keys))
