/*
 * Turns tagged UTF-8 into styled letters and breaks them into aligned lines. Parse walks the text
 * once, with Styles as the stack of open tags, and copies the innermost style to each letter.
 * Typeset sets every advance and position afresh, so it can run again on the same letters with
 * another width.
 */
#include "platform/ui/RichText.h"

#include <bit>
#include <charconv>
#include <span>

namespace {

constexpr char32_t REPLACEMENT = U'?';
constexpr float LARGEST_SIZE = 1000;

// Takes at least one byte from a text that must not be empty, so Parse always moves on. The
// leading one bits give the length: E2 82 AC has 3, and its bits join up as 2, 0x82 and 0x20AC.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The styles that the open tags have set, innermost last.
class Styles {
public:
    // The nameless bottom entry is never popped, so Current has a style to return. The names are
    // views into the parsed text, which must outlive this object.
    Styles(RichText& text, Font face, float size) : mText(text), mOpen{{"", {0, face, size, {}, -1}}} {}

    const RichText::Letter& Current() const { return mOpen.back().second; }

    /// False if what stands between the angle brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Only the innermost tag can close: an end tag for b while a later size is open is
            // shown as text.
            const bool closes = mOpen.size() > 1 && mOpen.back().first == tag.substr(1);
            if (closes) mOpen.pop_back();
            return closes;
        }

        const std::string_view name = tag.substr(0, tag.find('='));
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        RichText::Letter style = Current();
        if (name == "color") {
            style.Tint = Color::FromHex(value == "yellow" ? "#ffeb04" : value);
            if (!style.Tint) return false;
        } else if (name == "size") {
            // from_chars leaves its target alone on failure, so the 0 makes a bad number fail the
            // test below. The negated form of that test also rejects NaN.
            style.Size = 0;
            std::from_chars(value.data(), value.data() + value.size(), style.Size);
            if (!(style.Size > 0 && style.Size <= LARGEST_SIZE)) return false;
        } else if (name == "link") {
            style.Link = static_cast<int>(mText.Links.size());
            mText.Links.emplace_back(value);
        } else if (tag == "b") {
            if (style.Face == Font::Body) style.Face = Font::BodyBold;
        } else {
            return false;
        }
        mOpen.emplace_back(name, style);
        return true;
    }

private:
    RichText& mText;
    std::vector<std::pair<std::string_view, RichText::Letter>> mOpen;
};

bool IsBlank(const RichText::Letter& letter) {
    return letter.Code == ' ' || letter.Code == '\n';
}

/// How many of the letters go on the next line. A word that is too long by itself is not broken.
std::size_t LineLength(std::span<const RichText::Letter> letters, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Code == '\n') return i + 1;
        width += letters[i].Advance;
        // A space may overhang the line. With a limit of 10 and letters 1 wide, four letters, a
        // space and six letters break after the space.
        if (letters[i].Code == ' ') {
            lastBreak = i + 1;
        } else if (width > maxWidth && lastBreak > 0) {
            return lastBreak;
        }
    }
    return letters.size();
}

}  // namespace

RichText RichText::Parse(std::string_view utf8, Font face, float size) {
    RichText text;
    Styles styles(text, face, size);
    while (!utf8.empty()) {
        const auto end = utf8.front() == '<' ? utf8.find('>') : utf8.npos;
        if (end != utf8.npos && styles.Apply(utf8.substr(1, end - 1))) {
            utf8.remove_prefix(end + 1);
        } else {
            // A bracket that opens no tag is taken alone, so a real tag further on is still found.
            text.Letters.emplace_back(styles.Current()).Code = TakeLetter(utf8);
        }
    }
    return text;
}

Vec2 RichText::Typeset(const Setting& setting) {
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        Letter& letter = Letters[i];
        const char32_t next = i + 1 < Letters.size() ? Letters[i + 1].Code : ' ';
        letter.Advance = (Fonts::Advance(letter.Face, letter.Code, next) + setting.LetterSpacing) * letter.Size;
    }

    Vec2 block;
    for (std::span<Letter> rest = Letters; !rest.empty();) {
        const std::span<Letter> line = rest.first(LineLength(rest, setting.MaxWidth));
        const Letter& tallest = *std::ranges::max_element(line, {}, &Letter::Size);
        // The first line counts only the height of its capitals: two lines of size 40, with
        // capitals of 0.7 and a line height of 1.15, make 28 + 46 = 74.
        block.y += tallest.Size * (rest.size() == Letters.size() ? Fonts::CapHeight(tallest.Face) : setting.LineHeight);

        float pen = 0, width = 0;
        for (Letter& letter : line) {
            letter.Position = {pen, -block.y};
            pen += letter.Advance;
            if (!IsBlank(letter)) width = pen;
        }
        for (Letter& letter : line) letter.Position.x -= width * setting.Alignment;
        block.x = std::max(block.x, width);
        rest = rest.subspan(line.size());
    }
    // The block's width is known only now. A centred line of 60 in a block of 100 was moved back
    // 30 above and goes forward 50 here, so it starts at 20.
    for (Letter& letter : Letters) letter.Position.x += block.x * setting.Alignment;
    return block;
}
