#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Handle.h"

class Component;
class RoutineRun;

/// Work that waits across frames: a coroutine that a `Behaviour` starts. It can await `NextFrame`, `WaitForSeconds`,
/// `WaitUntil` and other routines. Any wait, however short, resumes in a later frame.
///
/// A routine takes its parameters by value and is never a capturing lambda. A lambda inside a `co_await` expression
/// captures only pointers, references, handles and numbers: g++ 12 destroys anything else twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        RoutineRun* Run = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        mFrame.promise().Run = caller.promise().Run;
        mFrame.promise().Caller = caller;
        return mFrame;
    }
    void await_resume() const {
        if (mFrame.promise().Failure) std::rethrow_exception(mFrame.promise().Failure);
    }

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

/// A routine that has been started.
class RoutineRun final : public Entity {
public:
    static Handle<RoutineRun> Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    /// The frame loop's: resumes every routine whose wait is over.
    static void ResumeDue();
    /// The frame loop's: frees the routines that have ended.
    static void Sweep();

    RoutineRun(Component& owner, Routine routine);

    /// Ends the routine for good. If it is running just now, it goes on to its next wait.
    void Stop() { mIsOver = true; }
    bool IsOver() const { return mIsOver; }

    void Suspend(Routine::Frame frame, double until, const std::function<bool()>* condition);

private:
    bool IsDue() const;
    void Resume();

    Component* mOwner;
    Routine mRoutine;
    Routine::Frame mWaiting;
    std::int64_t mSuspendedInFrame = 0;
    double mUntil = 0;
    const std::function<bool()>* mCondition = nullptr;
    bool mIsOver = false;
};

/// Refers to a started routine. It is true for as long as that runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineRun> run) : mRun(run) {}

    explicit operator bool() const { return mRun && !mRun->IsOver(); }
    void Stop() const {
        if (mRun) mRun->Stop();
    }

private:
    Handle<RoutineRun> mRun;
};

/// Waits in game time, which stands while the time scale is 0.
struct WaitForSeconds : std::suspend_always {
    explicit WaitForSeconds(double seconds) : Seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    double Seconds;
};

/// Waits one frame, at any time scale.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const { frame.promise().Run->Suspend(frame, 0, nullptr); }
};

/// Asks a condition once a frame, from the next frame on, until it holds.
struct WaitUntil : std::suspend_always {
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    void await_suspend(Routine::Frame frame) const { frame.promise().Run->Suspend(frame, 0, &Condition); }

    std::function<bool()> Condition;
};
