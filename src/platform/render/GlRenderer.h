#pragma once

#include <array>
#include <future>
#include <memory>
#include <unordered_map>

#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

/// Turns draw lists into pixels through the OpenGL 2.1 context that is current, and that must outlive it. Atlas pages
/// that are wanted are read ahead on another thread, and any other when it is first drawn. Beyond a budget, those
/// unused the longest make room. The art is drawn for a screen 1080 pixels high: on a lower one the pages are kept in
/// as many fewer texels, which shows the same picture at less cost, but for those of soft pictures that are shown
/// stretched even there.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    /// Draws into the window, within the screen's viewport.
    void Render(const DrawList& list);
    /// Draws into memory, at the screen's size.
    Picture Capture(const DrawList& list);
    void Finish() const;
    /// The processor time that this thread has spent on reading atlas pages since the last call.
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
        /// Of the page as baked, by which its sprites' texels are counted.
        Vec2 Size;
        /// The share of its texels on each side that the display holds.
        float Detail = 1;
        /// What the driver holds for it, its smaller levels included. Pages that the game draws into count none.
        std::int64_t Bytes = 0;
        std::int64_t LastUsed = 0;
    };

    /// A page as read from its file, perhaps in fewer pixels.
    struct PageImage {
        Picture Pixels;
        glm::ivec2 Size;
        float Detail = 1;
    };

    Program Compile(const char* colour) const;
    void Draw(const DrawList& list, const Rect& viewport);
    /// Counts the texture as used in this picture. False if it is not loaded.
    bool Touch(const Texture* texture);
    /// The first picture waits for all its pages at once, which are then read side by side. Later they come one at a
    /// time, since each takes memory on its way.
    void ReadFirstPages(const DrawList& list);
    void ReadAhead();
    /// Lets the pages that are held in less detail than the screen now needs be read again.
    void FollowScreen();
    const Resident& Bind(const Texture& texture);
    static PageImage ReadPage(const std::filesystem::path& file, float detail);
    PageImage Read(const Texture& page);
    void Upload(const Texture& texture, const PageImage& page);
    void MakeRoom(std::int64_t bytes);

    std::unique_ptr<const Functions> gl;
    /// By `Material`.
    std::array<Program, 3> mPrograms;
    std::unordered_map<const Texture*, Resident> mResidents;
    const Texture* mPageAhead = nullptr;
    std::future<PageImage> mPixelsAhead;
    float mDetail = 1;
    Texture mWhite{.Size = {1, 1}, .Pixels = {255}};
    std::int64_t mPictures = 0;
    double mReadingSeconds = 0;
};
