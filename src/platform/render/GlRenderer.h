#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

/// Turns draw lists into pixels through the OpenGL 2.1 context that is current, and that must outlive it. Textures are
/// loaded when they are first wanted; beyond a budget, those unused the longest make room.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    /// Draws into the window, within the screen's viewport.
    void Render(const DrawList& list);
    /// Draws into memory, at the screen's size.
    Picture Capture(const DrawList& list);
    void Finish() const;
    /// The processor time spent on reading atlas pages since the last call.
    double TakeReadingSeconds() { return std::exchange(mReadingSeconds, 0); }

private:
    struct Functions;

    struct Program {
        unsigned Id = 0;
        int ScreenSize = 0;
        int PageSize = 0;
    };

    struct Resident {
        unsigned Id = 0;
        Vec2 Size;
        std::int64_t LastUsed = 0;
    };

    Program Compile(const char* colour) const;
    void Draw(const DrawList& list, const Rect& viewport);
    const Resident& Bind(const Texture& texture);
    void Upload(const Texture& texture, Resident& resident);
    void KeepWithinBudget();

    std::unique_ptr<const Functions> gl;
    /// By `Material`.
    std::array<Program, 3> mPrograms;
    std::unordered_map<const Texture*, Resident> mResidents;
    Texture mWhite{.Size = {1, 1}, .Pixels = {255, 255, 255, 255}};
    std::int64_t mPictures = 0;
    double mReadingSeconds = 0;
};
