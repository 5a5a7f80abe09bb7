#pragma once

namespace Bake {

/// Makes the game's fonts the only ones that SVG text can pick, so that art is the same on every machine and
/// "Bebas Neue" is the very weight that the game draws. Safe to call again, from any thread.
void UseGameFontsOnly();

}  // namespace Bake
