#pragma once

// What is drawn in the world, and the camera that looks at it.

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
