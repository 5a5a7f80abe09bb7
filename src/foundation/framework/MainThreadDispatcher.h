#pragma once

#include <mutex>
#include <queue>

#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"

namespace Tessaro {

/// Runs work from other threads on the main thread, first in, first out, once a frame and at any time scale.
/// `Enqueue` is static, so that no other thread ever looks for the object.
class MainThreadDispatcher final : public SingletonMono<MainThreadDispatcher> {
public:
    static void Enqueue(Routine action);
    static void Enqueue(Action action) { Enqueue(ActionWrapper(std::move(action))); }
    static Routine ActionWrapper(Action action);

    /// A callback that any thread may call. It has `method` called on the main thread with copies of its arguments, if
    /// `target` still exists by then.
    template <class Target, class T, class... Args>
    static std::function<void(Args...)> Relay(Target* target, void (T::*method)(Args...)) {
        return [handle = Handle<Target>(target), method](Args... args) {
            Enqueue([=] {
                if (handle) (handle.Get()->*method)(args...);
            });
        };
    }

private:
    void OnFrame() override;

    static inline std::queue<Routine> _executionQueue;
    static inline std::recursive_mutex sQueueLock;
};
BOOST_DESCRIBE_STRUCT(MainThreadDispatcher, (), ())

}  // namespace Tessaro

using Tessaro::MainThreadDispatcher;
