#pragma once

#include "foundation/framework/Utility.h"
#include "platform/Event.h"
#include "platform/sdk/CloudPlatform.h"

namespace Tessaro::FirebaseService {

/// Holds work back until the cloud platform is ready. Main thread only, and that is where the work runs.
class FirebaseInstance {
public:
    static bool HasInstance() { return sIsReady; }
    /// Runs `callback` now, or once the platform is ready if `owner` still exists then. After a failed check the
    /// callbacks stay queued, and the next call checks again.
    static void ChecAndTryInit(Entity* owner, Action callback);

private:
    static void OnChecked(Sdk::DependencyStatus status);

    static inline bool sIsReady = false;
    static inline Event<> EventOnInitSuccess;
    static inline bool sIsInitializing = false;
};

}  // namespace Tessaro::FirebaseService
