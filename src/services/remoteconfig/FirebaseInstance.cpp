/*
 * Queues work until one shared dependency check succeeds, then runs it on the main thread.
 */
#include "services/remoteconfig/FirebaseInstance.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"

namespace Tessaro::FirebaseService {

void FirebaseInstance::ChecAndTryInit(Entity* owner, Action callback) {
    if (HasInstance()) return callback();
    EventOnInitSuccess.Subscribe(owner, std::move(callback));
    // Only the first caller starts a check; later ones just queue until OnChecked clears the flag.
    if (std::exchange(sIsInitializing, true)) return;
    Sdk::Get().Cloud.CheckDependencies(
        [](Sdk::DependencyStatus status) { MainThreadDispatcher::Enqueue([status] { OnChecked(status); }); });
}

void FirebaseInstance::OnChecked(Sdk::DependencyStatus status) {
    sIsInitializing = false;
    sIsReady = status == Sdk::DependencyStatus::Available;
    if (sIsReady) {
        // The queue is emptied before it is raised, so no callback stays behind to run again.
        std::exchange(EventOnInitSuccess, {}).Raise();
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {0}", EnumName(status));
    }
}

}  // namespace Tessaro::FirebaseService
