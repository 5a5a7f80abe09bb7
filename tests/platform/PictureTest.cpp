/*
 * Checks the shrinking, PNG loading and banded streaming of pictures. Shrunk is first compared
 * with averages worked out by hand and then serves as the reference: a file shrunk while it is
 * read and a page streamed in bands must both match it byte for byte.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/PageStream.h"
#include "platform/render/Picture.h"
#include "support/ScratchFolder.h"

namespace {

using testing::ElementsAreArray;

/// Each pixel's four channels are its column, its row, their sum and a constant, so that averages can be worked out.
Picture Ramp(glm::ivec2 size) {
    Picture picture{size, std::vector<std::uint8_t>(4u * size.x * size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = &picture.Pixels[4u * (y * size.x + x)];
            // Values above 255 wrap round, here from column 26 on, so averages can be worked out
            // by hand only on small pictures; the large ones are compared with the same picture
            // shrunk whole.
            pixel[0] = static_cast<std::uint8_t>(10 * x);
            pixel[1] = static_cast<std::uint8_t>(10 * y);
            pixel[2] = static_cast<std::uint8_t>(10 * (x + y));
            pixel[3] = 200;
        }
    }
    return picture;
}

TEST(Picture, ShrinksIntoAveragesOfWhatEachPixelCovers) {
    const Picture shrunk = Ramp({6, 3}).Shrunk({4, 2});
    ASSERT_EQ(shrunk.Size, glm::ivec2(4, 2));
    // Across, each pixel covers one and a half: 0 and half of 10, then the other half of 10 and 20, and so on.
    // Down, one and a half rows: 0 and half of 10, then the other half and 20.
    const auto at = [&](int x, int y, int channel) { return shrunk.Pixels[4u * (y * 4 + x) + channel]; };
    EXPECT_EQ(at(0, 0, 0), 3);
    EXPECT_EQ(at(1, 0, 0), 17);
    EXPECT_EQ(at(3, 0, 0), 47);
    EXPECT_EQ(at(0, 1, 1), 17);
    // Column 3 and half of column 4 average 33.3 and the lower rows 16.7, together 50.
    EXPECT_EQ(at(2, 1, 2), 50);
    EXPECT_EQ(at(3, 1, 3), 200);

    const Picture same = Ramp({5, 4}).Shrunk({5, 4});
    EXPECT_EQ(same.Pixels, Ramp({5, 4}).Pixels);
    EXPECT_THROW(Ramp({5, 4}).Shrunk({6, 4}), std::invalid_argument);
    EXPECT_THROW(Ramp({5, 4}).Shrunk({0, 4}), std::invalid_argument);
    EXPECT_THROW(Ramp({5, 4}).Shrunk({5, -2}), std::invalid_argument);
}

TEST(Picture, ReadsAFileShrunkRowByRowAsItWouldShrinkWhole) {
    const ScratchFolder folder;
    const auto file = folder.Path() / "page.png";
    const Picture whole = Ramp({23, 17});
    whole.SavePng(file);

    EXPECT_EQ(Picture::LoadPng(file).Pixels, whole.Pixels);
    for (const glm::ivec2& size : {glm::ivec2(23, 17), glm::ivec2(15, 11), glm::ivec2(16, 12), glm::ivec2(1, 1)}) {
        // Filled in by the callback, to show that it is told the file's full size when it picks
        // the size to read.
        glm::ivec2 asked{};
        const Picture read = Picture::LoadPng(file, [&](glm::ivec2 full) {
            asked = full;
            return size;
        });
        EXPECT_EQ(asked, whole.Size);
        EXPECT_THAT(read.Pixels, ElementsAreArray(whole.Shrunk(size).Pixels)) << size.x << "x" << size.y;
    }

    const auto keep = [](glm::ivec2 size) { return size; };
    // Writes the eight bytes of the PNG signature and nothing after them, so the file starts as a
    // PNG and then breaks off.
    std::ofstream(folder.Path() / "torn.png") << std::string(reinterpret_cast<const char*>("\x89PNG\r\n\x1a\n"), 8);
    EXPECT_THROW(Picture::LoadPng(folder.Path() / "torn.png", keep), std::runtime_error);
    EXPECT_THROW(Picture::LoadPng(folder.Path() / "missing.png", keep), std::runtime_error);
    EXPECT_THROW(Picture::LoadPng(file, [](glm::ivec2 size) { return size + 1; }), std::invalid_argument);
}

TEST(PageStream, HandsOverThePageInBandsThatMakeUpWhatAWholeReadGives) {
    const ScratchFolder folder;
    const auto file = folder.Path() / "page.png";
    // A quarter of a MiB holds 327 rows of 200 texels, so this comes in five bands.
    const Picture whole = Ramp({200, 1500});
    whole.SavePng(file);

    std::vector<PageStream::Band> bands;
    {
        PageStream stream(file, 1, 1);
        // Take returns false while bands are still to come. With true it waits for one, with false
        // it takes what is ready.
        ASSERT_FALSE(stream.Take(bands, true));
        // Gives the reader time to run ahead, which the limit of one waiting band must prevent.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stream.Take(bands, false);
        EXPECT_LE(bands.size(), 2u) << "one taken and one waiting at most";
        // Destroyed while its reader waits for room.
    }

    PageStream stream(file, 0.5f);
    bands.clear();
    // Take adds to the bands already there, so looping until it returns true gathers the whole
    // page.
    while (!stream.Take(bands, true)) {
    }
    EXPECT_EQ(stream.Size(), whole.Size);
    EXPECT_EQ(stream.Texels(), glm::ivec2(100, 750));
    std::vector<std::uint8_t> joined;
    int nextRow = 0;
    for (const PageStream::Band& band : bands) {
        EXPECT_EQ(band.FirstRow, nextRow);
        EXPECT_EQ(band.Pixels.size(), 4u * 100 * band.Rows);
        nextRow += band.Rows;
        joined.insert(joined.end(), band.Pixels.begin(), band.Pixels.end());
    }
    // 750 rows of 400 bytes are 300,000, more than the 262,144 of a quarter of a MiB, so even the
    // halved page needs more than one band.
    EXPECT_GT(bands.size(), 1u);
    EXPECT_EQ(joined, whole.Shrunk({100, 750}).Pixels);

    // Constructing a stream on a missing file does not throw; the error comes out of Take and
    // names the file.
    PageStream missing(folder.Path() / "missing.png", 1);
    EXPECT_THAT([&] { missing.Take(bands, true); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing.png")));
}

}  // namespace
