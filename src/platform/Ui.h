#pragma once

// The interface toolkit. Rectangles and anchors are part of every `SceneObject`.

#include "platform/Scene.h"
#include "platform/input/ArrowKeys.h"
#include "platform/input/Press.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
