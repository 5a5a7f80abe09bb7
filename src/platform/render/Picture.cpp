/*
 * Moves RGBA pictures between PNG files and memory, and shrinks them by averaging. On the
 * shrinking path `ReadPngRows` decodes one row at a time, `RowShrinker` adds it to running sums,
 * and each finished row goes to a sink; `Shrunk` feeds the same shrinker from memory. Rows have to
 * be added from the top without gaps, because the shrinker knows a row's place only by counting.
 * Errors in `ReadPngRows` travel by long jump and turn into an exception in `StreamPng`, whose
 * frame owns the objects that need destroying.
 */
#include "platform/render/Picture.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <png.h>

namespace {

constexpr int CHANNELS = 4;

/// The pixels of one row or column of a picture that make up one pixel of its shrunk form, and their shares.
struct Cover {
    int First = 0;
    std::vector<float> Shares;

    int End() const { return First + static_cast<int>(Shares.size()); }
};

// Splits `from` pixels evenly among `to`. For 5 to 2 the ratio is 2.5: the first cover holds
// pixels 0 to 2 with shares 0.4, 0.4 and 0.2, the second pixels 2 to 4 with shares 0.2, 0.4 and
// 0.4. Neighbouring covers can thus have a pixel in common.
std::vector<Cover> Covers(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    std::vector<Cover> covers(to);
    for (int i = 0; i < to; ++i) {
        // The minimum keeps rounding from carrying the last end past `from`, which would add a
        // pixel outside the picture.
        const double begin = i * ratio, end = std::min<double>(from, (i + 1) * ratio);
        Cover& cover = covers[i];
        cover.First = static_cast<int>(begin);
        for (int pixel = cover.First; pixel < end; ++pixel) {
            const double covered = std::min<double>(pixel + 1, end) - std::max<double>(pixel, begin);
            cover.Shares.push_back(static_cast<float>(covered / ratio));
        }
    }
    return covers;
}

/// Shrinks a picture that comes in row by row, from the top: each pixel becomes the average of what it covers. Only
/// the sums of the two rows that a row can fall into are kept on the way, and each shrunk row is handed on when it is
/// finished.
class RowShrinker {
public:
    RowShrinker(glm::ivec2 from, glm::ivec2 to, Picture::RowSink take)
        : mSize(Checked(from, to)),
          mRow(std::size_t{CHANNELS} * to.x),
          mTake(std::move(take)),
          mColumns(Covers(from.x, to.x)),
          mRows(Covers(from.y, to.y)) {
        for (std::vector<float>& sums : mSums) sums.resize(std::size_t{CHANNELS} * from.x);
    }

    /// Takes in the next row.
    void Add(const std::uint8_t* row) {
        // No side grows, so a cover is at least one source row high and a source row touches at
        // most the first unfinished row and the one after it. For 5 rows to 2, source row 2 goes
        // into both with a share of 0.2.
        for (int ahead = 0; ahead < 2 && mDone + ahead < mSize.y; ++ahead) {
            const Cover& cover = mRows[mDone + ahead];
            if (mNext < cover.First || mNext >= cover.End()) continue;
            const float share = cover.Shares[mNext - cover.First];
            // Neighbouring rows differ in parity, so the two that are open at once have separate
            // sums.
            std::vector<float>& sums = mSums[(mDone + ahead) % 2];
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += share * row[i];
        }
        // After this, `mNext` is the number of rows taken in, which reaches a cover's `End` as
        // soon as its last row is in. For 5 rows to 2, the first row is finished after three rows
        // and the second after five.
        ++mNext;
        while (mDone < mSize.y && mNext >= mRows[mDone].End()) Finish(mDone++);
    }

private:
    static glm::ivec2 Checked(glm::ivec2 from, glm::ivec2 to) {
        // As `to` is at least 1 and at most `from`, an empty source is refused as well.
        if (glm::any(glm::greaterThan(to, from)) || glm::any(glm::lessThan(to, glm::ivec2(1)))) {
            throw std::invalid_argument(fmt::format("cannot shrink {}x{} pixels to {}x{}", from.x, from.y, to.x, to.y));
        }
        return to;
    }

    // The sums already carry the row shares, so weighting them with the column shares gives the
    // average over the covered area. Adding 0.5 before the cast, which truncates, rounds to the
    // nearest byte: 127.6 becomes 128.
    void Finish(int y) {
        std::vector<float>& sums = mSums[y % 2];
        std::uint8_t* target = mRow.data();
        for (int x = 0; x < mSize.x; ++x) {
            const Cover& cover = mColumns[x];
            std::array<float, CHANNELS> pixel{};
            for (std::size_t k = 0; k < cover.Shares.size(); ++k) {
                const float* source = &sums[CHANNELS * (cover.First + k)];
                for (int channel = 0; channel < CHANNELS; ++channel)
                    pixel[channel] += cover.Shares[k] * source[channel];
            }
            // The shares add up to one, so each sum lies within the range of a byte, give or take rounding.
            for (int channel = 0; channel < CHANNELS; ++channel)
                target[CHANNELS * x + channel] = static_cast<std::uint8_t>(std::min(pixel[channel] + 0.5f, 255.0f));
        }
        // Row `y + 2` adds to the same buffer and must start from zero.
        std::ranges::fill(sums, 0.0f);
        // The sink is shown `mRow` itself, which the next finished row overwrites, so it must copy
        // what it wants to keep.
        mTake(y, mRow);
    }

    // Comes first among the members, so that `Checked` throws before `Covers` divides by a size of
    // zero.
    glm::ivec2 mSize;
    std::vector<std::uint8_t> mRow;
    Picture::RowSink mTake;
    std::vector<Cover> mColumns, mRows;
    // These are as wide as the source, because columns are only merged in `Finish`.
    std::array<std::vector<float>, 2> mSums;
    int mNext = 0;
    int mDone = 0;
};

constexpr std::size_t MESSAGE_SIZE = 128;

// Carries the error text across the long jump. The initial text is what gets reported if reading
// fails before libpng has given a message.
struct PngFailure {
    char Message[MESSAGE_SIZE] = "not a PNG file";
};

// libpng requires that its error handler does not return, so this jumps to the `setjmp` in
// `ReadPngRows`. Messages of more than 127 characters are cut.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->Message, sizeof failure->Message, "%s", message);
    png_longjmp(png, 1);
}

// Passed in place of libpng's default handler, which would print warnings.
void OnPngWarning(png_structp, png_const_charp) {}

/// Reads the file row by row: tells `begin` the size, then hands each row in `row` to `add`. No object that needs
/// destroying may live in this frame, which libpng leaves by a long jump on an error.
bool ReadPngRows(std::FILE* file, PngFailure& failure, const std::function<void(glm::ivec2)>& begin,
                 const std::function<void(const std::uint8_t*)>& add, std::vector<std::uint8_t>& row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Gives 0 when first called and 1 when `OnPngError` jumps back here from a libpng call below.
    // Both pointers got their values before this line, so they can still be relied on after the
    // jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Together these four turn the file's form into RGBA of 8 bits: palettes and small greys are
    // expanded, 16 bits are reduced to 8, grey becomes RGB, and an alpha of 255 is added where
    // there is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // An interlaced picture has complete rows only in its last pass, but the shrinker needs each
    // row complete and in order.
    if (passes != 1 || png_get_rowbytes(png, info) != std::size_t{CHANNELS} * png_get_image_width(png, info)) {
        png_error(png, "the picture is interlaced or of a form that cannot be read row by row");
    }
    // `begin` can throw, for instance when `Checked` refuses the size. The libpng structs have no
    // destructors, so they are freed by hand before the exception moves on.
    try {
        begin({png_get_image_width(png, info), png_get_image_height(png, info)});
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) {
        // `begin` has resized the buffer, so its address must not be taken any earlier.
        png_read_row(png, row.data(), nullptr);
        add(row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    Picture picture{size, std::vector<std::uint8_t>(std::size_t{CHANNELS} * size.x * size.y)};
    // The bytes start as zero, so only the alpha, every fourth one, is left to set.
    for (std::size_t alpha = CHANNELS - 1; alpha < picture.Pixels.size(); alpha += CHANNELS)
        picture.Pixels[alpha] = 255;
    return picture;
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        // `PNG_IMAGE_SIZE` depends on the format, which is why it is set before the buffer is
        // made.
        png.format = PNG_FORMAT_RGBA;
        Picture picture{{png.width, png.height}, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
        if (png_image_finish_read(&png, nullptr, picture.Pixels.data(), 0, nullptr)) return picture;
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), png.message));
}

Picture Picture::LoadPng(const std::filesystem::path& file, const SizeFor& sizeFor) {
    Picture picture;
    StreamPng(
        file,
        [&](glm::ivec2 size) {
            picture = {sizeFor(size), {}};
            picture.Pixels.resize(std::size_t{CHANNELS} * picture.Size.x * picture.Size.y);
            return picture.Size;
        },
        [&](int y, std::span<const std::uint8_t> row) { std::ranges::copy(row, &picture.Pixels[row.size() * y]); });
    return picture;
}

void Picture::StreamPng(const std::filesystem::path& file, const SizeFor& sizeFor, const RowSink& take) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    PngFailure failure;
    // Kept in this frame, which the long jump does not leave. The shrinker is optional because the
    // source size is known only once the header has been read.
    std::optional<RowShrinker> shrinker;
    std::vector<std::uint8_t> row;
    const auto begin = [&](glm::ivec2 size) {
        shrinker.emplace(size, sizeFor(size), take);
        row.resize(std::size_t{CHANNELS} * size.x);
    };
    const auto add = [&](const std::uint8_t* pixels) { shrinker->Add(pixels); };
    if (!stream) std::snprintf(failure.Message, sizeof failure.Message, "%s", std::strerror(errno));
    if (!stream || !ReadPngRows(stream.get(), failure, begin, add, row)) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), failure.Message));
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(Size.x),
                  .height = static_cast<png_uint_32>(Size.y),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
    }
}

// Goes row by row because the two widths can differ. With `topLeft` at (2, 1) in a picture 10
// wide, the first row lands at byte 4 * (1 * 10 + 2) = 48.
void Picture::Paste(const Picture& part, glm::ivec2 topLeft) {
    for (int row = 0; row < part.Size.y; ++row) {
        std::copy_n(&part.Pixels[std::size_t{CHANNELS} * row * part.Size.x], CHANNELS * part.Size.x,
                    &Pixels[std::size_t{CHANNELS} * ((topLeft.y + row) * Size.x + topLeft.x)]);
    }
}

Picture Picture::Shrunk(glm::ivec2 size) const {
    Picture shrunk{size, {}};
    RowShrinker shrinker(Size, size, [&](int, std::span<const std::uint8_t> row) {
        shrunk.Pixels.insert(shrunk.Pixels.end(), row.begin(), row.end());
    });
    // Follows the making of the shrinker, so that an impossible size is refused before memory is
    // reserved for it.
    shrunk.Pixels.reserve(std::size_t{CHANNELS} * size.x * size.y);
    for (int y = 0; y < Size.y; ++y) shrinker.Add(&Pixels[std::size_t{CHANNELS} * y * Size.x]);
    return shrunk;
}
