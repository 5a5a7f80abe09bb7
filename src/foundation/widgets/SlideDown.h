#pragma once

#include "platform/Ui.h"

/// Tells a click on its object's button that a key made by sliding its finger down, as the arrow key Down's binding
/// does, from a plain one, so that the key can step the other way. A real finger's click is always a plain one,
/// however it wobbles or slides on the button.
class SlideDown final : public PointerTarget {
public:
    /// While the button's click is raised: whether a key made it, so that a key can stop where a tap goes round.
    bool IsKey() const { return mFinger.has_value(); }
    /// While the button's click is raised: whether a key's finger has slid down by more than a quarter of the button's
    /// height since it touched. False for a finger's click, and for a click from code.
    bool HasSlid() const { return mHasSlid; }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override {
        mFinger.reset();
        mHasSlid = false;
    }

    std::optional<std::int64_t> mFinger;
    Vec2 mStart;
    bool mHasSlid = false;
};
BOOST_DESCRIBE_STRUCT(SlideDown, (), ())
