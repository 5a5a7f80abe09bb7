#pragma once

// Scenes, their objects and components, templates and routines: what every piece of game code stands on.

#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
