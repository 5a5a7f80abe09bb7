#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/describe.hpp>

namespace Sdk {

using Job = std::function<void()>;

/// Takes the stand-ins' answers to a worker thread and delivers them from there, in order. A stand-in's own state
/// stays on the main thread.
class Courier {
public:
    /// In lockstep a frame ends only when its answers are delivered, so that they always arrive in the same frame.
    explicit Courier(bool isLockstep) : mIsLockstep(isLockstep) {}

    /// Runs a job on the main thread, at the end of the first frame that reaches that unscaled time.
    void At(double time, Job job) { mTimers.push_back({time, std::move(job)}); }
    /// Runs a job on the worker, after this frame.
    void Send(Job job) { mOutbox.push_back(std::move(job)); }
    void EndFrame();

private:
    struct Timer {
        double Time;
        Job Work;
    };

    void Deliver(const std::stop_token& stop);

    bool mIsLockstep;
    std::vector<Timer> mTimers;
    std::vector<Job> mOutbox;

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::vector<Job> mQueue;
    std::size_t mUndelivered = 0;
    std::jthread mWorker{std::bind_front(&Courier::Deliver, this)};
};

/// How a stand-in answers. Tests and playtests change it.
BOOST_DEFINE_ENUM_CLASS(Answer, Prompt, Late, Fail, Never)

/// What the stand-ins share: answering in the manner that is set.
class StandIn {
public:
    static constexpr double LATE_SECONDS = 3;

    Answer Manner = Answer::Prompt;

    explicit StandIn(Courier& courier) : mCourier(courier) {}

protected:
    /// Runs one of the two jobs on the main thread when the answer is due, or neither.
    void Ask(Job succeed, Job fail);
    /// Runs the job when an answer would be due, and never before an earlier one.
    void Later(Job job);

    template <class Callback, class... Args>
    void Tell(Callback callback, Args... args) {
        mCourier.Send([=] { callback(args...); });
    }

private:
    Courier& mCourier;
    double mLastDue = 0;
};

}  // namespace Sdk
