#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Math.h"

/// Reads an atlas page on a thread of its own, in a share of its texels on each side, and hands it over a band of rows
/// at a time. The reader keeps only a few bands ahead of the taker, so a page on its way into a texture never stands
/// whole in memory beside it.
class PageStream {
public:
    struct Band {
        int FirstRow = 0;
        int Rows = 0;
        /// RGBA, the top row first.
        std::vector<std::uint8_t> Pixels;
    };

    /// About a quarter of a MiB each, and by default this many may wait to be taken.
    static constexpr std::size_t QUEUED_BANDS = 4;

    PageStream(std::filesystem::path file, float detail, std::size_t queuedBands = QUEUED_BANDS);
    /// Stops the reader, if it is still going, and waits for it.
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    /// Moves the bands read so far to the end of `bands`, first waiting for one if `wait` is set. True once the last
    /// has been taken. Throws, naming the file, if it cannot be read.
    bool Take(std::vector<Band>& bands, bool wait);
    /// The page's size as it was baked. Known once a band has been taken.
    glm::ivec2 Size() const;
    /// Its size as it is read.
    glm::ivec2 Texels() const;

private:
    static constexpr std::size_t BAND_BYTES = 256 * 1024;

    void Read(const std::filesystem::path& file, float detail);
    void Hand(Band band);

    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Band> mBands;
    glm::ivec2 mSize{0};
    glm::ivec2 mTexels{0};
    bool mIsRead = false;
    bool mIsStopped = false;
    std::exception_ptr mFailure;
    std::size_t mQueuedBands;
    /// Last, so that it starts once all of the above is made.
    std::thread mReader;
};
