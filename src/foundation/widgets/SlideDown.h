#pragma once

#include "platform/Ui.h"

/// Tells a click on its object's button whose finger slid down the button from a plain one, so that the slide can step
/// the other way. A key binding whose finger slides down, such as the arrow key Down, makes the same click.
class SlideDown final : public PointerTarget {
public:
    /// While the button's click is raised: whether its finger has slid down by more than a quarter of the button's
    /// height since it touched. False for a click from code.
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
