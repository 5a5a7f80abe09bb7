#pragma once

#include <span>

#include "platform/Reflection.h"
#include "platform/scene/Component.h"

class Camera;

/// The root of an interface, drawn over the world. It keeps its object as large as the screen: `HEIGHT` units high,
/// with the world's origin at its bottom left. Canvases lie beside each other, never one inside another.
class Canvas final : public Component {
public:
    static constexpr float HEIGHT = 1080;

    /// A higher canvas is drawn later, and is touched first.
    int SortingOrder = 0;
    /// The camera that stands behind the interface, if any. The canvas looks the same without one.
    Handle<Camera> RenderCamera;

    /// Pixels of the screen to one unit.
    static float ScaleFactor();
    /// The size of every canvas, in units.
    static Vec2 Size();
    /// The canvases that run, from back to front.
    static std::span<const Handle<Canvas>> All();

    /// The topmost object at a point that takes or blocks input, over all canvases; or null.
    static Handle<SceneObject> HitTest(Vec2 point);
    static constexpr std::size_t MOST_AT_ONCE = 64;
    /// The same for up to `MOST_AT_ONCE` points at once, for little more than the cost of one.
    static void HitTest(std::span<const Vec2> points, std::span<Handle<SceneObject>> hits);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(Canvas, (), (SortingOrder, RenderCamera))

/// Marks a view: what the player takes in at once, such as a screen, a dialog, a panel that a screen shows over itself,
/// or a control that takes another's place. Whatever it holds comes into sight with it; what changes inside it, such
/// as the faces of a switch, does not. Each object directly on a canvas is a view too, unless a view holds it.
class View final : public Component {
public:
    /// The view that this one is part of, and comes into sight with, or null: as a fight's controls, on a canvas of
    /// their own, are of its HUD.
    Handle<View> PartOf() const { return mPartOf; }
    /// Throws `std::invalid_argument` for a link that would close a circle, this view being part of itself.
    void SetPartOf(Handle<View> whole);
    /// Begins a new showing, as though the view had just come into sight: for a control that changes what it does at
    /// its place without becoming another object, as CHOOSE turns into FIGHT. So the rest of a quick run of presses on
    /// the one cannot press the other.
    void Renew();

    /// The nearest view that holds the object, the object itself included, or the one that that is part of.
    static Handle<SceneObject> Of(SceneObject& object);

private:
    Handle<View> mPartOf;
};
BOOST_DESCRIBE_STRUCT(View, (), ())

/// Fades, or greys, an object with everything below it.
class Fader final : public Component {
public:
    float Alpha = 1;
    bool Grey = false;
};
BOOST_DESCRIBE_STRUCT(Fader, (), (Alpha, Grey))

/// Hides whatever of its object's children lies outside a shape that fills the object's rectangle. Its edge is hard,
/// so a round or slanted mask wants a frame over it.
class Mask final : public Component {
public:
    /// Half the size makes a circle.
    float CornerRadius = 0;
    /// How far the shape leans to the right for each unit of height.
    float Slant = 0;

    /// Returns what `Painter::RestoreClip` needs.
    std::size_t Apply(Painter& painter) const;
};
BOOST_DESCRIBE_STRUCT(Mask, (), (CornerRadius, Slant))
