/*
 * Walks the scene hierarchy and hands whatever is visible to one `Painter`. World drawables are
 * collected and sorted first, because their order can cut across the hierarchy; interface
 * drawables are painted during the walk itself, parents before children. Both walks pass opacity
 * and greyness down by value, so a fader affects its own branch and not its siblings.
 */
#include "platform/render/ScenePicture.h"

#include "platform/Render.h"
#include "platform/core/Faults.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"

namespace {

/// What the faders above a drawable have made of it.
struct Inherited {
    float Opacity = 1;
    bool IsGrey = false;
};

struct Placed {
    const Drawable* What;
    Inherited From;
    /// Sorting order, nearness, and place in the hierarchy.
    std::tuple<int, float, std::size_t> Order;
};

/// The running component of a class that has no subclasses.
template <class T>
const T* RunningOn(const SceneObject& object) {
    for (const Component& component : object.Components()) {
        if (component.IsRunning() && typeid(component) == typeid(T)) return static_cast<const T*>(&component);
    }
    return nullptr;
}

/// False if nothing of the object can be seen.
bool Inherit(const SceneObject& object, Inherited& inherited) {
    if (!object.IsActiveInScene()) return false;
    if (const auto* fader = RunningOn<Fader>(object)) {
        inherited = {inherited.Opacity * fader->Alpha, inherited.IsGrey || fader->Grey};
    }
    // Opacities multiply on the way down, two faders of 0.5 giving 0.25, so at 0 the callers can
    // skip the whole branch.
    return inherited.Opacity > 0;
}

template <class Visit>
void ForEachDrawable(const SceneObject& object, Visit visit) {
    for (const Component& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(&component);
        if (drawable && drawable->IsRunning()) visit(*drawable);
    }
}

// The painter is shared by successive drawables, so these settings are written anew for each one.
// Grey from a fader wins over the drawable's own finish.
void Paint(Painter& painter, const Drawable& drawable, const Inherited& inherited) {
    painter.Model = drawable.Object().LocalToWorld();
    painter.Finish = inherited.IsGrey ? Material::Grey : drawable.Finish;
    painter.Additive = drawable.Additive;
    painter.Opacity = inherited.Opacity;
    Guarded(typeid(drawable), [&] { drawable.Draw(painter); });
}

void CollectWorld(const SceneObject& object, Inherited inherited, std::vector<Placed>& all) {
    // A canvas ends the walk: its branch is painted by `DrawInterface`.
    if (!Inherit(object, inherited) || object.Get<Canvas>()) return;
    ForEachDrawable(object, [&](const Drawable& drawable) {
        // Negating z puts larger values first, so that smaller ones are painted over them. The
        // list's length serves as a unique last key that keeps ties in hierarchy order, which the
        // sort alone does not promise.
        all.push_back({&drawable, inherited, {drawable.SortingOrder, -object.Position().z, all.size()}});
    });
    for (const SceneObject& child : object.Children()) CollectWorld(child, inherited, all);
}

void DrawWorld(Painter& painter) {
    // Static so that its memory is reused from one picture to the next; clearing it drops the old
    // pointers to drawables.
    static std::vector<Placed> all;
    all.clear();
    for (const SceneObject* root : Scenes::Roots()) CollectWorld(*root, {}, all);
    std::ranges::sort(all, {}, &Placed::Order);
    for (const Placed& placed : all) Paint(painter, *placed.What, placed.From);
}

void DrawInterface(Painter& painter, const SceneObject& object, Inherited inherited) {
    if (!Inherit(object, inherited)) return;
    // Precedes the mask, which therefore clips the children but not the object's own drawables.
    ForEachDrawable(object, [&](const Drawable& drawable) { Paint(painter, drawable, inherited); });

    std::optional<std::size_t> clip;
    if (const auto* mask = RunningOn<Mask>(object)) {
        painter.Model = object.LocalToWorld();
        if (painter.IsHidden(object.LocalRect())) return;
        clip = mask->Apply(painter);
    }
    for (const SceneObject& child : object.Children()) DrawInterface(painter, child, inherited);
    // Restored once the children are done, so that the mask does not reach the object's siblings.
    if (clip) painter.RestoreClip(*clip);
}

}  // namespace

void DrawScenes(DrawList& list) {
    Fonts::Recycle();
    Painter painter(list);

    const Handle<Camera> camera = Camera::Main();
    // Without a camera the background is black and the world is left out, but the canvases are
    // still drawn.
    list.Background = camera ? camera->Background : Color::Black();
    if (camera) {
        painter.View = camera->View();
        DrawWorld(painter);
    }

    painter.View = Affine::From({}, 0, Vec2(Canvas::ScaleFactor()));
    for (const Handle<Canvas>& canvas : Canvas::All()) DrawInterface(painter, canvas->Object(), {});
}
