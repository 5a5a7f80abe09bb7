#include "platform/skeleton/WordLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/skeleton/SkeletonData.h"

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(BLANKS), text.size()));
}

/// Removes from `text` all up to and with the first `separator`, and returns what stood before it.
std::string_view CutAt(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

Words::Words(std::string_view line) : mRest(SkipBlanks(line)) {}

std::string_view Words::Peek() const {
    return mRest.substr(0, mRest.find_first_of(BLANKS));
}

std::string_view Words::Take() {
    if (IsEmpty()) throw SkeletonError("the line ends too soon");
    const std::string_view word = Peek();
    mRest = SkipBlanks(mRest.substr(word.size()));
    return word;
}

bool Words::TakeIf(std::string_view word) {
    if (Peek() != word) return false;
    Take();
    return true;
}

float Words::TakeNumber() {
    return ParseNumber(Take());
}

Vec2 Words::TakePoint() {
    const float x = TakeNumber();
    return {x, TakeNumber()};
}

std::string_view Words::TakeRest() {
    const std::string_view rest = mRest.substr(0, mRest.find_last_not_of(BLANKS) + 1);
    mRest = {};
    return rest;
}

float ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, fault] = std::from_chars(word.begin(), word.end(), number);
    if (fault != std::errc{} || end != word.end() || !std::isfinite(number)) {
        throw SkeletonError(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

std::vector<float> ParseNumbers(std::string_view word) {
    std::vector<float> numbers{ParseNumber(CutAt(word, ','))};
    while (!word.empty()) numbers.push_back(ParseNumber(CutAt(word, ',')));
    return numbers;
}

Vec4 ParseHexColor(std::string_view word) {
    constexpr int HEXADECIMAL = 16;
    constexpr float BRIGHTEST = 255;
    bool isSound = word.starts_with('#') && (word.size() == sizeof "rrggbb" || word.size() == sizeof "rrggbbaa");
    Vec4 color(1);
    for (int part = 0; isSound && 1 + 2 * part < std::ssize(word); ++part) {
        const std::string_view digits = word.substr(1 + 2 * part, 2);
        unsigned value = 0;
        isSound = std::from_chars(digits.begin(), digits.end(), value, HEXADECIMAL).ptr == digits.end();
        color[part] = static_cast<float>(value) / BRIGHTEST;
    }
    if (!isSound) throw SkeletonError(fmt::format("\"{}\" is not a colour", word));
    return color;
}

void ForEachWordLine(std::string_view text, std::string_view source, const std::function<void(Words&)>& read) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = CutAt(text, '\n');
        Words words(line.substr(0, line.find("//")));
        if (words.IsEmpty()) continue;
        try {
            read(words);
            if (!words.IsEmpty()) throw SkeletonError(fmt::format("\"{}\" is not expected here", words.Peek()));
        } catch (const SkeletonError& error) {
            throw SkeletonError(fmt::format("{}:{}: {}", source, number, error.what()));
        }
    }
}
