/*
 * Queues routines under a lock and starts them from the frame callback.
 */
#include "foundation/framework/MainThreadDispatcher.h"

namespace Tessaro {

REGISTER_COMPONENT(MainThreadDispatcher)

void MainThreadDispatcher::Enqueue(Routine action) {
    const std::scoped_lock lock(sQueueLock);
    _executionQueue.push(std::move(action));
}

// `action` is taken by value, so the coroutine owns it until it runs.
Routine MainThreadDispatcher::ActionWrapper(Action action) {
    action();
    co_await NextFrame();
}

void MainThreadDispatcher::OnFrame() {
    // Held while routines start; being recursive, it lets one enqueue more on this thread, which
    // the same loop then takes.
    const std::scoped_lock lock(sQueueLock);
    while (!_executionQueue.empty()) {
        Routine action = std::move(_executionQueue.front());
        _executionQueue.pop();
        StartRoutine(std::move(action));
    }
}

}  // namespace Tessaro
