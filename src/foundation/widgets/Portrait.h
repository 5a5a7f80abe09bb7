#pragma once

#include "platform/Ui.h"

/// Shows a fighter's picture at `scale` times its own size, with the sprite's pivot on the image's anchors.
inline void PlacePortrait(Image& image, Sprite sprite, float scale) {
    image.Picture = sprite;
    image.Object().SetPivot(sprite->PivotShare());
    image.Object().SetSize(sprite->Size * scale);
    image.Object().SetAnchoredPosition({});
}
