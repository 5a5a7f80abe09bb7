#pragma once

#include "foundation/framework/Singleton.h"

namespace Tessaro {

/// A clock that changing the device's date does not move. It asks web time services in turn, and between answers
/// runs on the real-time counter.
class TimeServer final : public ManualSingletonMono<TimeServer> {
public:
    enum class TimeTypeFormat { Second, Tick, FileTime };

    struct TimerServerFormat {
        std::string ServerURL;
        std::string TimeField;
        TimeTypeFormat SecondTypeFormat = TimeTypeFormat::Second;
    };

    /// Whether any service has answered in this run. Until then `CurrentDateTime` lies in 1970.
    bool IsServerTime() const { return mIsServerTime; }
    DateTime CurrentDateTime() const { return mBeginDefaultTime + SecondsToTicks(mOffsetTime + Time::RealNow()); }

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(CRPoll()); }

    Routine CRPoll();

    std::vector<TimerServerFormat> mServerInfo;
    std::size_t mCurrentServerIndex = 0;
    double mOffsetTime = 0;
    bool mIsServerTime = false;
    DateTime mBeginDefaultTime;
};
BOOST_DESCRIBE_STRUCT(TimeServer, (), ())

}  // namespace Tessaro

using Tessaro::TimeServer;
