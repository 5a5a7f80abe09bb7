/*
 * Holds helpers for UTC times, dates as text, version numbers, device data and splitting text.
 * `ParseDate` accepts only what `DateToText` would write, so their formats must change together.
 */
#include "foundation/framework/Utility.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/Device.h"

using namespace std::chrono;

namespace Tessaro::Utility {

DateTime GetCurrentTime() {
    return Clock::UtcNow();
}

DateTime GetCurrentDate() {
    return floor<days>(GetCurrentTime());
}

double GetCurrentTimeSecond() {
    return ToSeconds(GetCurrentTime());
}

double ToSeconds(DateTime time) {
    // Counted from year 1 and not from 1970, whose first midnight gives 62,135,596,800.
    return TicksToSeconds(time - sys_days(year(1) / January / 1));
}

double SecondsUntil(DateTime time) {
    return TicksToSeconds(time - GetCurrentTime());
}

std::string TimeFormat(double time) {
    // 61.2 becomes 62 and so "00:01:02". Hours do not wrap into days: 90,000 seconds give
    // "25:00:00".
    const seconds total(static_cast<std::int64_t>(std::ceil(time)));
    return fmt::format("{:02}:{:02}:{:02}", total / 1h, total % 1h / 1min, (total % 1min).count());
}

std::string DateToText(DateTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Fractions of a second are cut off first, as `TimeFormat` rounds up and would turn 23:59:59.5
    // into "24:00:00".
    return fmt::format("{:02}/{:02}/{:04} {}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       TimeFormat(static_cast<double>(floor<seconds>(time - midnight).count())));
}

std::optional<DateTime> ParseDate(const std::string& text) {
    int y = 0, h = 0, m = 0, s = 0;
    unsigned mo = 0, d = 0;
    // Only empty or blank text gives `EOF`. Fields that are not reached keep their 0, and a month
    // or day of 0 fails `ok()` below.
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2d:%2d:%2d", &mo, &d, &y, &h, &m, &s) == EOF) return std::nullopt;
    const year_month_day date = year(y) / month(mo) / day(d);
    if (!date.ok()) return std::nullopt;
    const DateTime time = sys_days(date) + hours(h) + minutes(m) + seconds(s);
    // Writing it again catches what scanning lets through: a missing field, a 25th hour, anything left over.
    return DateToText(time) == text ? std::optional(time) : std::nullopt;
}

int ToVersionNumber(std::string_view version) {
    constexpr int WEIGHT_STEP = 10;
    int number = 0;
    for (const std::string& part : Split(version, '.')) {
        // A part that is no number counts as 0 but keeps its place: "1.x.3" goes 1, 10, 103.
        number = number * WEIGHT_STEP + ParseNumber<int>(part).value_or(0);
    }
    return number;
}

int GetVersionNumber() {
    static const int sVersionNumber = ToVersionNumber(Device::Version());
    return sVersionNumber;
}

std::string GetUDID() {
    return Device::Identifier();
}

std::string GetSavePath() {
    return Device::DataFolder().string() + "/";
}

// The callback is taken by value, so the routine's own frame keeps it during the wait.
Routine CRDelayFunction(float time, Action callback) {
    co_await WaitForSeconds(time);
    if (callback) callback();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece keeps `back()` valid and makes empty text one empty piece. "a..b"
    // gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace Tessaro::Utility
