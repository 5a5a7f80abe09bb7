/*
 * Answers requests to an embedded address with the machine's time, in the fields of several web
 * services at once. Reply returns nothing for as long as the answer is to wait, and keeps the time
 * of the first asking to measure a late one.
 */
#include "platform/sdk/standins/LocalTime.h"

#include "platform/Json.h"
#include "platform/Time.h"

using namespace std::chrono;

namespace Sdk {

LocalTime::LocalTime(Courier& courier) : StandIn(courier) {
    Http::Embed(ORIGIN, [this](std::string_view) { return Reply(); });
}

LocalTime::~LocalTime() {
    // The handler holds `this`, so it must be gone before the object is.
    Http::Embed(ORIGIN, nullptr);
}

std::optional<Http::Response> LocalTime::Reply() {
    constexpr int OK = 200;
    if (!mAskedAt) mAskedAt = Time::UnscaledNow();
    const bool isEarly = Manner == Answer::Late && Time::UnscaledNow() < *mAskedAt + LATE_SECONDS;
    if (Manner == Answer::Never || isEarly) return std::nullopt;
    // The next request starts its delay afresh.
    mAskedAt.reset();
    if (Manner == Answer::Fail) return Http::Response{.Error = "the time service is down"};

    const DateTime now = Clock::UtcNow();
    const std::int64_t unixTime = floor<seconds>(now.time_since_epoch()).count();
    // Windows file times count from the start of 1601, Unix times from 1970.
    const Ticks fileTime = now - sys_days(year(1601) / January / 1);
    const Json reply =
        Json::Object{{"unixtime", unixTime}, {"currentFileTime", fileTime.count()}, {"timestamp", unixTime}};
    return Http::Response{.Status = OK, .Body = reply.Dump()};
}

}  // namespace Sdk
