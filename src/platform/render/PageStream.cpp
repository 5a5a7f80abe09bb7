/*
 * Reads a page on a worker thread and passes it on in bands through a short queue. One mutex
 * guards the queue, the sizes and the flags, and one condition variable wakes both sides: the
 * taker when a band or the end comes, the reader when there is room or it must stop. A failure in
 * the worker is kept, and thrown from `Take`.
 */
#include "platform/render/PageStream.h"

#include "platform/render/Picture.h"

PageStream::PageStream(std::filesystem::path file, float detail, std::size_t queuedBands)
    : mQueuedBands(queuedBands), mReader([this, file = std::move(file), detail] { Read(file, detail); }) {}

PageStream::~PageStream() {
    {
        const std::scoped_lock lock(mMutex);
        mIsStopped = true;
    }
    // The lock is released by now. The reader needs the mutex to see the flag, so joining while
    // holding it would never end.
    mChanged.notify_all();
    mReader.join();
}

bool PageStream::Take(std::vector<Band>& bands, bool wait) {
    std::unique_lock lock(mMutex);
    if (wait) mChanged.wait(lock, [this] { return !mBands.empty() || mIsRead; });
    if (mFailure) std::rethrow_exception(mFailure);
    std::ranges::move(mBands, std::back_inserter(bands));
    mBands.clear();
    // Read under the lock that emptied the queue, so true means that the last band is among those
    // just moved.
    const bool isWhole = mIsRead;
    lock.unlock();
    mChanged.notify_all();
    return isWhole;
}

glm::ivec2 PageStream::Size() const {
    const std::scoped_lock lock(mMutex);
    return mSize;
}

glm::ivec2 PageStream::Texels() const {
    const std::scoped_lock lock(mMutex);
    return mTexels;
}

void PageStream::Read(const std::filesystem::path& file, float detail) {
    Band band;
    int rowsInBand = 1, rows = 0;
    try {
        Picture::StreamPng(
            file,
            [&](glm::ivec2 size) {
                const glm::ivec2 texels = glm::max(glm::ivec2(glm::round(Vec2(size) * detail)), glm::ivec2(1));
                const std::size_t rowBytes = std::size_t{4} * texels.x;
                // A row of 1024 texels is 4096 bytes, which makes 64 rows a band. A row larger
                // than a band still goes alone.
                rowsInBand = static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / rowBytes));
                rows = texels.y;
                const std::scoped_lock lock(mMutex);
                mSize = size;
                mTexels = texels;
                return texels;
            },
            [&](int y, std::span<const std::uint8_t> row) {
                if (band.Rows == 0) {
                    band.FirstRow = y;
                    band.Pixels.reserve(row.size() * rowsInBand);
                }
                band.Pixels.insert(band.Pixels.end(), row.begin(), row.end());
                if (++band.Rows == rowsInBand || y == rows - 1) Hand(std::exchange(band, {}));
            });
    } catch (...) {
        const std::scoped_lock lock(mMutex);
        // An exception that left the thread's function would end the program.
        mFailure = std::current_exception();
    }
    {
        const std::scoped_lock lock(mMutex);
        // Set after a failure too, or a waiting taker would sleep on.
        mIsRead = true;
    }
    mChanged.notify_all();
}

void PageStream::Hand(Band band) {
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mIsStopped || mBands.size() < mQueuedBands; });
        // Once stopped, the rest of the file is still read through, but goes nowhere.
        if (!mIsStopped) mBands.push_back(std::move(band));
    }
    mChanged.notify_all();
}
