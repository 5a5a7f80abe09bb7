#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

/// The words of one line of a skeleton's or a costume's text, taken from the left. Faults are SkeletonErrors.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return mRest.empty(); }
    std::string_view Peek() const;
    std::string_view Take();
    /// Takes the next word only when it is `word`.
    bool TakeIf(std::string_view word);
    float TakeNumber();
    Vec2 TakePoint();
    std::string_view TakeRest();

private:
    std::string_view mRest;
};

float ParseNumber(std::string_view word);
/// "12,-3.5,0"
std::vector<float> ParseNumbers(std::string_view word);
/// "#rrggbb" or "#rrggbbaa"
Vec4 ParseHexColor(std::string_view word);

/// Hands `read` every line that has words, without its `//` comment. A SkeletonError that comes out of `read`, or
/// words that it leaves, become an error that names `source` and the line.
void ForEachWordLine(std::string_view text, std::string_view source, const std::function<void(Words&)>& read);
