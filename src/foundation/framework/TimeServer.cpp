/*
 * Asks three web services in a ring for the time and keeps the difference between the answer and
 * the real-time counter. `ReadTime` turns a reply into seconds since 1970, or into nothing, which
 * moves the routine on to the next service. After an answer it stays with the same service.
 * `OnWake` has to fill the list before the routine indexes it.
 */
#include "foundation/framework/TimeServer.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace Tessaro {
namespace {

using namespace std::chrono;

constexpr float RESYNC_SECONDS = 300;
constexpr float NEXT_SERVICE_SECONDS = 5;
constexpr float NEXT_ROUND_SECONDS = 30;

struct TimeSettings {
    std::string FirstOrigin, SecondOrigin, ZoneOrigin, ZoneAccessKey;
};
BOOST_DESCRIBE_STRUCT(TimeSettings, (), (FirstOrigin, SecondOrigin, ZoneOrigin, ZoneAccessKey))
const Settings::Section<TimeSettings> sSettings("time");

double SecondsSince1970(std::int64_t value, TimeServer::TimeTypeFormat format) {
    // Negative, as 1601 lies before 1970: adding it takes 11,644,473,600 seconds off a file time.
    constexpr Ticks FILE_TIME_EPOCH = sys_days(year(1601) / January / 1).time_since_epoch();
    if (format == TimeServer::TimeTypeFormat::Second) return static_cast<double>(value);
    const double seconds = TicksToSeconds(Ticks(value));
    return format == TimeServer::TimeTypeFormat::Tick ? seconds : seconds + TicksToSeconds(FILE_TIME_EPOCH);
}

std::optional<double> ReadTime(const Http::Response& reply, const TimeServer::TimerServerFormat& server) {
    const double LATEST = TicksToSeconds(sys_days(year(9999) / December / 31).time_since_epoch());
    if (!reply.Arrived()) return std::nullopt;
    try {
        const std::int64_t value = Json::Parse(reply.Body).At(server.TimeField).AsInteger();
        const double seconds = SecondsSince1970(value, server.SecondTypeFormat);
        // A time further from 1970 than the end of 9999, on either side, counts as no answer.
        return std::abs(seconds) <= LATEST ? std::optional(seconds) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(TimeServer)

void TimeServer::OnWake() {
    // The base class records the instance here. Without this call `instance()` would stay null.
    ManualSingletonMono::OnWake();
    const std::string zoneQuery =
        "key=" + Http::PercentEncode(sSettings->ZoneAccessKey) + "&format=json&by=zone&zone=Atlantic%2FAzores";
    mServerInfo = {{sSettings->FirstOrigin + "/api/ip", "unixtime", TimeTypeFormat::Second},
                   {sSettings->SecondOrigin + "/api/json/utc/now", "currentFileTime", TimeTypeFormat::FileTime},
                   {sSettings->ZoneOrigin + "/v2.1/get-time-zone?" + zoneQuery, "timestamp", TimeTypeFormat::Second}};
}

Routine TimeServer::CRPoll() {
    for (;;) {
        while (!Device::IsInternetReachable()) co_await WaitForSeconds(NEXT_ROUND_SECONDS);

        // This reference is held across the waits below, so the list must not change while the
        // routine runs.
        const TimerServerFormat& server = mServerInfo[mCurrentServerIndex];
        Http::Request request(server.ServerURL);
        while (!request.IsDone()) co_await NextFrame();

        if (const std::optional<double> time = ReadTime(request.Result(), server)) {
            mIsServerTime = true;
            // If the answer is 1,000,000 when the counter shows 40, the offset is 999,960, and at
            // 100 the clock stands at 1,000,060.
            mOffsetTime = *time - Time::RealNow();
            co_await WaitForSeconds(RESYNC_SECONDS);
        } else {
            mCurrentServerIndex = (mCurrentServerIndex + 1) % mServerInfo.size();
            // Index 0 means that the round is over: failures at 0, 1 and 2 are followed by waits
            // of 5, 5 and 30 seconds.
            co_await WaitForSeconds(mCurrentServerIndex == 0 ? NEXT_ROUND_SECONDS : NEXT_SERVICE_SECONDS);
        }
    }
}

}  // namespace Tessaro
