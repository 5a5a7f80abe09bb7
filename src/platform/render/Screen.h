#pragma once

#include "platform/Math.h"

/// The picture that the game fills. In a window that is narrower than 4:3 or much wider than 21:9, it has bars
/// around it.
namespace Screen {

/// In pixels.
Vec2 Size();
inline float Aspect() {
    return Size().x / Size().y;
}

/// Where the picture lies in the window, in pixels from the bottom left.
Rect Viewport();
void FitToWindow(Vec2 windowPixels);

}  // namespace Screen
