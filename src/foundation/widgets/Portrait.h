#pragma once

#include "platform/Ui.h"

/// Shows a fighter's picture at `scale` times its own size, with the sprite's pivot on the image's anchors.
inline void PlacePortrait(Image& image, Sprite sprite, float scale) {
    image.Picture = sprite;
    image.Object().SetPivot(sprite->PivotShare());
    image.Object().SetSize(sprite->Size * scale);
    image.Object().SetAnchoredPosition({});
}

/// The same, but with the feet on the anchors, so that fighters of any height stand on one line.
inline void StandPortrait(Image& image, Sprite sprite, float scale) {
    PlacePortrait(image, sprite, scale);
    image.Object().SetPivot({sprite->PivotShare().x, 0});
}
