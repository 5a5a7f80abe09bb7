/*
 * Keeps the rectangle of the window that the picture fills; `FitToWindow` recomputes it and the
 * other functions read it.
 */
#include "platform/render/Screen.h"

namespace {

constexpr float NARROWEST = 4.0f / 3;
constexpr float WIDEST = 2.4f;

Rect sViewport{{0, 0}, {1280, 720}};

}  // namespace

Vec2 Screen::Size() {
    return sViewport.Size();
}

Rect Screen::Viewport() {
    return sViewport;
}

void Screen::FitToWindow(Vec2 windowPixels) {
    const Vec2 window = glm::max(windowPixels, Vec2(2));
    // Cuts whichever side is too long: 1000x1000 becomes 1000x750, and 3000x1000 becomes
    // 2400x1000.
    const Vec2 size = glm::round(glm::min(window, Vec2(window.y * WIDEST, window.x / NARROWEST)));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    sViewport = {corner, corner + size};
}
