/*
 * Offers the camera enabled last, and a transform that shifts the world to the camera, undoes its
 * roll, scales it and centres it on the screen.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Camera)

namespace {

std::vector<Handle<Camera>> sRunning;

}  // namespace

Handle<Camera> Camera::Main() {
    return sRunning.empty() ? nullptr : sRunning.back();
}

Affine Camera::View() const {
    // A screen 1080 high with a size of 50 gives 10.8 pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / (2 * OrthographicSize);
    return Affine::From(Screen::Size() / 2.0f, -Object().Angle(), Vec2(pixelsPerUnit)) *
           Affine::From(-Object().Position());
}

void Camera::OnEnable() {
    sRunning.push_back(this);
}

void Camera::OnDisable() {
    std::erase(sRunning, this);
}
