#pragma once

#include "platform/Reflection.h"
#include "platform/ui/PointerTarget.h"

/// Slides a child under its object's rectangle along one axis: by drag, with inertia and a springy end, and by the
/// wheel. It goes with a `Mask`. Content that is smaller than the view stays at its beginning, the top or the left.
class ScrollView final : public PointerTarget {
public:
    Handle<SceneObject> Content;
    bool Horizontal = false;
    /// Optional: stretched over the part of its parent that matches the part of the content on show.
    Handle<SceneObject> Thumb;

    /// How far the content is scrolled from its beginning, and how far it can be.
    float Offset() const;
    float Range() const;
    /// Both measure the content anew, and keep within its ends.
    void ScrollTo(float offset);
    void CentreOn(const SceneObject& descendant);
    /// Scrolls as little as it takes to show the whole of a descendant, or its beginning if it is larger than the view.
    void Reveal(const SceneObject& descendant);

private:
    void OnDisable() override;
    void OnLateFrame() override;
    bool TakesDrags() const override { return Range() > 0; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    /// How far a way on the canvas leads from the beginning of the content towards its end.
    float Along(Vec2 canvasWay) const;
    void Shift(float distance);
    void PlaceThumb() const;

    std::optional<std::int64_t> mFinger;
    float mVelocity = 0;
    float mDraggedThisFrame = 0;
};
BOOST_DESCRIBE_STRUCT(ScrollView, (), (Content, Horizontal, Thumb))
