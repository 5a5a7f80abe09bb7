#pragma once

#include "playtest/Pilot.h"
#include "playtest/Registry.h"

using PageArtist = std::function<void(Pilot&)>;

/// A set of pictures for `playtest gallery`, made in a fresh game. Each script in gallery/ is a page too; one that
/// needs loops or the game's tables is written in C++ beside them.
using GalleryPage = Registered<PageArtist>;

/// A family of pages, by name, that the game's data decides.
using GalleryPages = Registered<std::function<std::map<std::string, PageArtist>()>>;
