/*
 * Runs timers on the main thread and hands the jobs in the outbox to a worker. Timers and outbox
 * belong to the main thread; mQueue and mUndelivered are shared under mMutex.
 */
#include "platform/sdk/standins/Courier.h"

#include <algorithm>
#include <utility>

#include "platform/Time.h"
#include "platform/core/Faults.h"

namespace Sdk {

void Courier::EndFrame() {
    // The list is emptied first, so a job may call At while this loop runs; its timer is looked at
    // next frame.
    for (Timer& timer : std::exchange(mTimers, {})) {
        if (timer.Time <= Time::UnscaledNow() + Time::TOLERANCE) {
            timer.Work();
        } else {
            mTimers.push_back(std::move(timer));
        }
    }
    if (mOutbox.empty()) return;

    std::unique_lock lock(mMutex);
    mUndelivered += mOutbox.size();
    std::ranges::move(mOutbox, std::back_inserter(mQueue));
    mOutbox.clear();
    mChanged.notify_all();
    if (mIsLockstep) mChanged.wait(lock, [this] { return mUndelivered == 0; });
}

void Courier::Deliver(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, stop, [this] { return !mQueue.empty(); })) {
        const std::vector<Job> jobs = std::exchange(mQueue, {});
        // Jobs run without the lock, so the main thread can queue more meanwhile.
        lock.unlock();
        for (const Job& job : jobs) Guarded(typeid(Courier), job);
        lock.lock();
        // Counted down only after the jobs have run, since a lockstep frame waits for delivery and
        // not just for an empty queue.
        mUndelivered -= jobs.size();
        mChanged.notify_all();
    }
}

void StandIn::Ask(Job succeed, Job fail) {
    Later([this, succeed = std::move(succeed), fail = std::move(fail)] {
        // Manner is read when the answer is due, not when it was asked for.
        if (Manner != Answer::Never) (Manner == Answer::Fail ? fail : succeed)();
    });
}

void StandIn::Later(Job job) {
    // Due times never go back: a late answer asked for at 10 is due at 13, and a prompt one asked
    // for at 11 then waits until 13 too.
    mLastDue = std::max(mLastDue, Time::UnscaledNow() + (Manner == Answer::Late ? LATE_SECONDS : 0));
    mCourier.At(mLastDue, std::move(job));
}

}  // namespace Sdk
