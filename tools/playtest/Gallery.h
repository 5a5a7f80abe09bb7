#pragma once

#include "playtest/Pilot.h"
#include "playtest/Registry.h"

/// A set of pictures for `playtest gallery`, made in a fresh game. Each script in gallery/ is a page too; one that
/// needs loops or the game's tables is written in C++ beside them.
using GalleryPage = Registered<std::function<void(Pilot&)>>;
