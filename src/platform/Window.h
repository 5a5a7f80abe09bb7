#pragma once

#include <memory>

#include "platform/render/Picture.h"

struct WindowOptions {
    glm::ivec2 Size{1280, 720};
    bool Fullscreen = false;
    /// Draws without a display, for pictures and measurements. The screen's size is then left to the caller.
    bool Offscreen = false;
};

/// What a picture cost the game itself, the graphics driver's work apart.
struct PictureCost {
    int DrawCalls = 0;
    /// Of the processor: for composing it, and for reading the atlas pages that it had to wait for.
    double Seconds = 0;
};

/// The game's window: it feeds the input and the life of the program to the `Application`, and shows its pictures.
class Window {
public:
    /// Throws a message for the player when there is no display, or nothing to draw with.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Runs the game at 60 frames a second until it quits. While it is minimised no frames run.
    void Run();
    /// Asks the running window to come back to the front. Any thread may call this.
    static void RequestRestore();

    /// Draws the game as it stands and shows that.
    PictureCost Present();
    /// Returns once the driver has drawn all that it has been given.
    void AwaitPicture();
    /// Draws the game as it stands, at the screen's size.
    Picture Capture();

private:
    struct Parts;

    std::unique_ptr<Parts> mParts;
};
