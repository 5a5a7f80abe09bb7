#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/PageStream.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

/// Turns draw lists into pixels through the OpenGL 2.1 context that is current, and that must outlive it. Atlas pages
/// that are wanted are read ahead on another thread, and any other when it is first drawn; either way they go into
/// their textures a band of rows at a time, and are never whole in memory beside them. Beyond a budget, those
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
        int Finish = 0;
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

    /// A page on its way from its file into a texture. The texture is made when the first rows come.
    struct Arrival {
        const Texture* Page = nullptr;
        std::unique_ptr<PageStream> Reader;
        /// The screen's when it was sent for.
        float Detail = 1;
        Resident Held;
    };

    Program Compile() const;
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
    /// Starts reading a page, with at most `queuedBands` read ahead of the driver.
    Arrival Send(const Texture& page, std::size_t queuedBands) const;
    /// Hands the driver what has been read of a page, or, with `wait`, all the rest of it. True once it is whole.
    bool Receive(Arrival& arrival, bool wait);
    /// Receives the page that is read ahead, and settles it once it is whole.
    void ReceiveAhead(bool wait);
    /// Makes a whole page resident.
    void Settle(Arrival& arrival);
    /// A texture that the game draws into.
    void UploadDrawn(const Texture& texture);
    /// Creates a texture, and leaves it bound.
    unsigned MakeTexture(bool hasMipmaps, float detail) const;
    void MakeRoom(std::int64_t bytes);

    std::unique_ptr<const Functions> gl;
    Program mProgram;
    std::unordered_map<const Texture*, Resident> mResidents;
    /// The page that is read ahead, one at a time.
    std::optional<Arrival> mAhead;
    float mDetail = 1;
    Texture mWhite{.Size = {1, 1}, .Pixels = {255}};
    std::int64_t mPictures = 0;
    double mReadingSeconds = 0;
};
