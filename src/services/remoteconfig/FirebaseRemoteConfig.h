#pragma once

#include "platform/Scene.h"

namespace Sdk {
struct FetchResult;
}

namespace Tessaro::FirebaseService {

/// Fetches the remote values when the game starts or returns, at most every twelve hours. Everything here runs on the
/// main thread.
class FirebaseRemoteConfig : public Behaviour {
public:
    void Init();
    /// Whether a fetch was started.
    bool FetchDataAsync();

protected:
    virtual void SetupDefaultConfig();
    /// After every successful fetch.
    virtual void UpdateGameParams() {}

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void FetchComplete(const Sdk::FetchResult& result);

    bool mInited = false;
    bool mIsLoading = false;
    double mLastLoadTime = -999999999;
};

}  // namespace Tessaro::FirebaseService
