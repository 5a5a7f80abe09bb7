#pragma once

#include "platform/Ui.h"

/// Lowers a popup's body, and shrinks it about its pivot as far as it must, so that its title covers none of `kept`,
/// rectangles on the canvas that the screen behind leaves in sight, while the body's rectangle stays above `floor`.
/// It first puts the body back where its template has it. The body's parent may be zooming in from its middle: it is
/// taken at its full size.
void KeepTitleClearOf(SceneObject& body, const Label& title, std::span<const Rect> kept, float floor);
