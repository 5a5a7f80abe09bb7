#include "foundation/widgets/TitleClearance.h"

void KeepTitleClearOf(SceneObject& body, const Label& title, std::span<const Rect> kept, float floor) {
    // How far the title stays from what it must not cover.
    constexpr float GAP = 8;

    body.SetLocalScale(1);
    body.SetAnchoredPosition({});
    // In the units of the parent, which do not zoom. At its full size they are the canvas's, from its middle.
    const SceneObject& parent = *body.Parent();
    const std::optional<Affine> toParent = parent.LocalToWorld().Inverse();
    if (!toParent) return;
    const Vec2 middle = parent.Position();
    const Rect text = toParent->Bounds(title.TextRect()), room = toParent->Bounds(body.WorldRect());

    float ceiling = INFINITY;
    for (const Rect& rect : kept) {
        const Rect there{rect.Min - middle, rect.Max - middle};
        if (there.Min.x < text.Max.x && text.Min.x < there.Max.x && there.Max.y > text.Min.y)
            ceiling = std::min(ceiling, there.Min.y - GAP);
    }
    if (text.Max.y <= ceiling) return;
    const float pivot = body.LocalPosition().y;
    const float shrink = std::min(1.0f, (ceiling - (floor - middle.y)) / (text.Max.y - room.Min.y));
    body.SetLocalScale(shrink);
    body.SetAnchoredPosition({0, ceiling - (pivot + shrink * (text.Max.y - pivot))});
}
