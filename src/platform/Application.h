#pragma once

struct DrawList;

/// The frame and the life of the program. None of it needs a window: a `Window` only feeds and shows it.
namespace Application {

/// One logic frame of 1/60 s: input, starts, `OnFrame`, routines, tweens, `OnAnimate`, the physics step,
/// `OnLateFrame`, destruction and layout.
void Step();
/// Whether a frame is being run: false for whatever its driver does between frames.
bool IsInFrame();
/// Draws the world and the interface as they stand. This changes nothing in the game.
void Draw(DrawList& list);

bool IsPaused();
/// Tells the components that the game was minimised or brought back. The caller runs no frames in between.
void SetPaused(bool paused);
bool HasFocus();
void SetFocus(bool focused);

/// Asks the main loop to end after this frame. A broken asset does so too, with a code of 1.
void Quit(int exitCode = 0);
bool IsQuitting();
int ExitCode();
/// Tells the components that the program is ending, and destroys every scene.
void Shutdown();

}  // namespace Application
