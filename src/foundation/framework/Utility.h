#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/scene/Routine.h"

namespace Tessaro {

using Action = std::function<void()>;

/// The framework's toolbox. Its times are the device's, in UTC.
namespace Utility {

DateTime GetCurrentTime();
DateTime GetCurrentDate();
/// Seconds since the beginning of the year 1.
double GetCurrentTimeSecond();
double ToSeconds(DateTime time);
/// Negative once the time has passed.
double SecondsUntil(DateTime time);

/// A countdown such as "01:02:03", rounded up to whole seconds.
std::string TimeFormat(double time);
/// The form in which a time is saved, such as "12/31/2026 23:59:00".
std::string DateToText(DateTime time);
std::optional<DateTime> ParseDate(const std::string& text);

/// Each part of the version weighs ten times the next: 1.2.3 is 123, and 1.12.0 is 220.
int ToVersionNumber(std::string_view version);
int GetVersionNumber();
std::string GetUDID();
/// Ends with a slash.
std::string GetSavePath();

/// Waits in game time, and then runs `callback` if there is one.
Routine CRDelayFunction(float time, Action callback);

/// Empty pieces are kept, and nothing is trimmed.
std::vector<std::string> Split(std::string_view text, char separator);

/// Nothing, unless the whole text is a number that fits a `T`. Blanks around it are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
std::vector<T> ResizeArray(std::vector<T> input, std::size_t length, std::type_identity_t<T> defaultValue) {
    input.resize(length, defaultValue);
    return input;
}

}  // namespace Utility
}  // namespace Tessaro

using Tessaro::Action;
namespace Utility = Tessaro::Utility;
