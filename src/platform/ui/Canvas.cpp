/*
 * Keeps the running canvases in a list from back to front, and answers hit tests by walking that
 * list and each object tree from the front. A canvas joins the list when enabled, leaves it when
 * disabled, and takes the screen's size again on every frame. Views settle which object stands for
 * a whole showing, and masks turn their rectangle into a clip outline.
 */
#include "platform/ui/Canvas.h"

#include "platform/Render.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lifecycle.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTarget.h"

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(Fader)
REGISTER_COMPONENT(Mask)
REGISTER_COMPONENT(View)

namespace {

std::vector<Handle<Canvas>> sRunning;

// An image goes by its own BlocksInput; any other running component counts if it is a
// PointerTarget.
bool TakesInput(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const Component& component) {
        const auto* image = dynamic_cast<const Image*>(&component);
        return component.IsRunning() && (image ? image->BlocksInput : !!dynamic_cast<const PointerTarget*>(&component));
    });
}

/// A bit for each point of a walk, of 64 at the most.
using Points = std::uint64_t;

/// Finds the topmost object under each of the points that are `looking` at or below the object, and returns those it
/// found. One walk serves them all, since placing each object is what costs.
Points TopmostAt(SceneObject& object, std::span<const Vec2> points, Points looking,
                 std::span<Handle<SceneObject>> hits) {
    if (!looking || !object.IsActiveInScene()) return 0;
    // A transform without an inverse, as when the object is scaled to nothing, leaves this empty,
    // and then no point is inside.
    const std::optional<Affine> toLocal = object.LocalToWorld().Inverse();
    Points inside = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Points bit = Points{1} << i;
        if (looking & bit && toLocal && object.LocalRect().Contains(toLocal->Point(points[i]))) inside |= bit;
    }
    // Most objects are leaves away from every point, which need not be asked more.
    if (!inside && object.Children().empty()) return 0;
    // Children may reach beyond their parent, so points outside it are still passed down, unless a
    // running mask keeps the search within its rectangle.
    if (const Handle<Mask> mask = object.Get<Mask>(); mask && mask->IsRunning()) looking &= inside;

    Points found = 0;
    // The last child is asked first. What it finds is taken from the points for its siblings and
    // for the object itself, so each hit is written only once.
    for (SceneObject& child : object.Children() | std::views::reverse) {
        found |= TopmostAt(child, points, looking & ~found, hits);
    }
    if (const Points mine = inside & looking & ~found; mine && TakesInput(object)) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (mine & Points{1} << i) hits[i] = &object;
        }
        found |= mine;
    }
    return found;
}

}  // namespace

float Canvas::ScaleFactor() {
    return Screen::Size().y / HEIGHT;
}

Vec2 Canvas::Size() {
    return {HEIGHT * Screen::Aspect(), HEIGHT};
}

std::span<const Handle<Canvas>> Canvas::All() {
    return sRunning;
}

Handle<SceneObject> Canvas::HitTest(Vec2 point) {
    Handle<SceneObject> hit;
    HitTest({&point, 1}, {&hit, 1});
    return hit;
}

void Canvas::HitTest(std::span<const Vec2> points, std::span<Handle<SceneObject>> hits) {
    if (points.size() > MOST_AT_ONCE || hits.size() != points.size()) {
        throw std::invalid_argument("a hit test takes as many places as it gives hits, 64 at the most");
    }
    std::ranges::fill(hits, nullptr);
    // Shifting by all 64 bits is undefined, so a full set is written out. Three points give binary
    // 111.
    Points looking = points.size() == MOST_AT_ONCE ? ~Points{0} : (Points{1} << points.size()) - 1;
    for (const Handle<Canvas>& canvas : sRunning | std::views::reverse) {
        looking &= ~TopmostAt(canvas->Object(), points, looking, hits);
    }
}

void Canvas::OnEnable() {
    const auto order = [](const Handle<Canvas>& canvas) { return canvas->SortingOrder; };
    // Among equal orders the canvas enabled last goes to the back of the list, and so is touched
    // first.
    sRunning.insert(std::ranges::upper_bound(sRunning, SortingOrder, {}, order), this);
    OnFrame();
}

void Canvas::OnDisable() {
    std::erase(sRunning, this);
}

void Canvas::OnFrame() {
    Object().SetSize(Size());
    Object().SetAnchoredPosition(Size() / 2.0f);
}

void View::SetPartOf(Handle<View> whole) {
    // Each link passed this check when it was set, so the chain always ends, and Of can follow it
    // to the last view.
    for (Handle<View> link = whole; link; link = link->mPartOf) {
        if (link == this) throw std::invalid_argument("a view cannot be part of itself");
    }
    mPartOf = whole;
}

void View::Renew() {
    // Out of sight, its next showing begins when it comes.
    if (Object().IsActiveInScene()) Lifecycle::BeginShowing(Object());
}

Handle<SceneObject> View::Of(SceneObject& object) {
    if (Handle<View> view = object.GetInParents<View>()) {
        while (view->mPartOf) view = view->mPartOf;
        return &view->Object();
    }
    // Without a view, this climbs to the object directly on a canvas, or to the root if there is
    // no canvas above.
    Handle<SceneObject> top = &object;
    while (top->Parent() && !top->Parent()->Get<Canvas>()) top = top->Parent();
    return top;
}

std::size_t Mask::Apply(Painter& painter) const {
    constexpr int ROUND_CORNER_POINTS = 8;

    const Rect rect = Object().LocalRect();
    // Half the shorter side is the limit, beyond which the corner centres would cross.
    const float radius = std::min({CornerRadius, rect.Width() / 2, rect.Height() / 2});
    const Rect centres{rect.Min + radius, rect.Max - radius};
    const int points = radius > 0 ? ROUND_CORNER_POINTS : 1;

    std::array<Vec2, 4 * ROUND_CORNER_POINTS> outline;
    std::size_t count = 0;
    for (int quarter = 0; const Vec2& corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
        for (int i = 0; i < points; ++i) {
            // Goes counter-clockwise from the top right, a quarter turn to each corner. With 8
            // points the first lies at 90 * 0.5 / 8 = 5.625 degrees; with no radius the single
            // point is the corner itself.
            const Vec2 point = centres.At(corner) + Direction(90 * (quarter + (i + 0.5f) / points)) * radius;
            // Leans about the middle: a slant of 0.2 on a height of 100 moves the top 10 to the
            // right and the bottom 10 to the left.
            outline[count++] = point + Vec2(Slant * (point.y - rect.Centre().y), 0);
        }
        ++quarter;
    }
    return painter.Clip(std::span(outline).first(count));
}
