#pragma once

#include "platform/Event.h"
#include "platform/Reflection.h"
#include "platform/ui/PointerTarget.h"

/// Makes its object's rectangle a button. It follows the first finger alone, so it fires once however many are on it.
/// How it looks, pressed or not, is up to other components.
class Button final : public PointerTarget {
public:
    /// A button that is not interactable ignores fingers, but still keeps them from what lies behind.
    bool Interactable = true;
    Event<> Clicked;

    /// Does what a click would, whatever state the button is in.
    void Click() const { Clicked.Raise(); }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override { mFinger.reset(); }

    std::optional<std::int64_t> mFinger;
};
BOOST_DESCRIBE_STRUCT(Button, (), (Interactable))
