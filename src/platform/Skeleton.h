#pragma once

// Figures of bones and pictures, and the animations that move them. See docs/skeletons.md.

#include "platform/skeleton/BoneAnchor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonSnapshot.h"
