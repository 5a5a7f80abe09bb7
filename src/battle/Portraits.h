/*
 * Fits an image to a sprite: the sprite sets pivot and scaled size, and the zeroed position puts
 * that pivot on the anchor.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/Ui.h"

#if __has_include("foundation/widgets/Portrait.h")
#include "foundation/widgets/Portrait.h"
#else
inline void PlacePortrait(Image& image, Sprite sprite, float scale) {
    image.Picture = sprite;
    image.Object().SetPivot(sprite->PivotShare());
    image.Object().SetSize(sprite->Size * scale);
    image.Object().SetAnchoredPosition({});
}
#endif
