/*
 * Fetches remote configuration at start and on each return from pause, at most one fetch at a time
 * and not before the interval has passed. Init sets the defaults first, and mInited holds back a
 * resume that comes earlier. FetchComplete then moves mLastLoadTime, which decides when the next
 * fetch may start.
 */
#include "services/remoteconfig/FirebaseRemoteConfig.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/FirebaseInstance.h"

namespace Tessaro::FirebaseService {
namespace {

constexpr double FETCH_INTERVAL_SECONDS = 12 * 60 * 60;
/// Is added to the interval after a fetch that came to nothing.
constexpr double BACK_OFF_SECONDS = 300;

}  // namespace

void FirebaseRemoteConfig::OnStart() {
    FirebaseInstance::ChecAndTryInit(this, [this] { Init(); });
}

void FirebaseRemoteConfig::OnApplicationPause(bool paused) {
    if (!paused) FetchDataAsync();
}

void FirebaseRemoteConfig::Init() {
    SetupDefaultConfig();
    mInited = true;
    FetchDataAsync();
}

void FirebaseRemoteConfig::SetupDefaultConfig() {
    Sdk::Get().Cloud.SetDefaults({});
}

bool FirebaseRemoteConfig::FetchDataAsync() {
    // After a load at second 1000, calls return false until second 44200.
    if (!mInited || mIsLoading || mLastLoadTime + FETCH_INTERVAL_SECONDS > Utility::GetCurrentTimeSecond())
        return false;
    mIsLoading = true;
    Sdk::Get().Cloud.Fetch(MainThreadDispatcher::Relay(this, &FirebaseRemoteConfig::FetchComplete));
    return true;
}

void FirebaseRemoteConfig::FetchComplete(const Sdk::FetchResult& result) {
    const double now = Utility::GetCurrentTimeSecond();
    // Cleared for every outcome, or no later fetch could start.
    mIsLoading = false;
    switch (result.Outcome) {
        case Sdk::FetchResult::Status::Success:
            mLastLoadTime = now;
            // Fetched values take effect only when activated, so this goes before
            // UpdateGameParams.
            Sdk::Get().Cloud.ActivateFetched();
            UpdateGameParams();
            break;
        case Sdk::FetchResult::Status::Failure:
            TrackingManager::I().TrackEvent("REMOTE_CONFIG_FAIL", "reason", EnumName(result.Reason));
            if (result.Reason == Sdk::FetchFailure::Throttled) mLastLoadTime = Utility::ToSeconds(result.ThrottleEnd);
            // A time in the future lengthens the wait: 300 + 43200 = 43500 seconds from now. A
            // failure for a reason not named here leaves the time as it was.
            if (result.Reason == Sdk::FetchFailure::Error) mLastLoadTime = now + BACK_OFF_SECONDS;
            break;
        case Sdk::FetchResult::Status::Pending: mLastLoadTime = now + BACK_OFF_SECONDS; break;
    }
}

}  // namespace Tessaro::FirebaseService
