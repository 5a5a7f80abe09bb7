/*
 * Runs started routines from one list. Start carries a routine to its first wait at once; each
 * wait records through Suspend what to resume and when, and ResumeDue goes on with those that are
 * due. Stopping only sets a flag, and Sweep frees the ended runs.
 */
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/scene/SceneObject.h"

namespace {

std::vector<std::unique_ptr<RoutineRun>>& Runs() {
    static Immortal<std::vector<std::unique_ptr<RoutineRun>>> runs;
    return *runs;
}

}  // namespace

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : mOwner(&owner), mRoutine(std::move(routine)), mWaiting(mRoutine.mFrame) {
    mWaiting.promise().Run = this;
}

Handle<RoutineRun> RoutineRun::Start(Component& owner, Routine routine) {
    RoutineRun& run = *Runs().emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
    // On an inactive object the routine still runs to its first wait, but ResumeDue takes it no
    // further.
    if (!owner.Object().IsActiveInScene()) run.Stop();
    run.Resume();
    return &run;
}

void RoutineRun::StopAll(const Component& owner) {
    for (const auto& run : Runs()) {
        if (run->mOwner == &owner) run->Stop();
    }
}

void RoutineRun::ResumeDue() {
    // By index: the list grows while routines start others.
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        RoutineRun& run = *Runs()[i];
        if (run.mIsOver) continue;
        try {
            if (run.IsDue()) run.Resume();
        } catch (const std::exception& error) {
            run.Stop();
            ReportFault(typeid(*run.mOwner), error);
        }
    }
}

void RoutineRun::Sweep() {
    // Moved out first: the destructors of a routine's locals are game code, and may start routines.
    std::vector<std::unique_ptr<RoutineRun>> ended;
    for (auto& run : Runs()) {
        if (run->mIsOver) ended.push_back(std::move(run));
    }
    // Has to happen before `ended` is destroyed, or code run by those destructors would meet null
    // entries in the list.
    std::erase(Runs(), nullptr);
}

void RoutineRun::Suspend(Routine::Frame frame, double until, const std::function<bool()>* condition) {
    // This is the innermost routine that waits, not always the one that was started. The condition
    // lives in its frame and stays valid until it resumes.
    mWaiting = frame;
    mSuspendedInFrame = Time::Frame();
    mUntil = until;
    mCondition = condition;
}

bool RoutineRun::IsDue() const {
    // A wait begun in frame 7 is not due before frame 8, even for 0 seconds. The condition is
    // asked last, once frame and time allow.
    return Time::Frame() > mSuspendedInFrame && Time::Now() >= mUntil && (!mCondition || (*mCondition)());
}

void RoutineRun::Resume() {
    mWaiting.resume();
    if (!mRoutine.mFrame.done()) return;
    Stop();
    // The coroutine has stored its exception; await_resume throws it again here, where Guarded can
    // deal with it.
    Guarded(typeid(*mOwner), [this] { mRoutine.await_resume(); });
}

void WaitForSeconds::await_suspend(Routine::Frame frame) const {
    frame.promise().Run->Suspend(frame, Time::Now() + Seconds - Time::TOLERANCE, nullptr);
}
