#pragma once

struct DrawList;

/// Draws the world through the main camera, and the canvases over it.
void DrawScenes(DrawList& list);
