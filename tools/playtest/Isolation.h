#pragma once

#include <sys/types.h>

#include "playtest/Pilot.h"

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// How a run of the game ended.
struct RunEnd {
    bool Passed = true;
    /// What failed, where that was not the game in play but something that watched it, such as the leak checker.
    std::string Fault;

    /// "passed", "FAILED", or "FAILED" with the fault, to end a summary.
    std::string Verdict() const;
};

/// Has a pilot do some work in this process, on a scratch data folder unless the options name one, and then has the
/// leak checker look. A failure is printed with the seed, and the frame, that reproduce it.
RunEnd RunPilot(PilotOptions options, const std::function<void(Pilot&)>& work);

/// `RunPilot` in a process of its own: the game's statics serve only one run, and a crash ends only that one. The
/// process that starts it must not have run the game itself.
class IsolatedRun {
public:
    IsolatedRun(const PilotOptions& options, const std::function<void(Pilot&)>& work);

    /// Prints how it failed, if it did and the run has not told.
    RunEnd Wait() const;
    /// In place of `Wait`: ends it at once, with no chance to tidy up.
    void Kill() const;

private:
    pid_t mProcess;
    std::uint64_t mSeed;
};

struct ReportedRun {
    RunEnd End;
    /// Empty if it failed.
    std::optional<Json> Report;
};

/// An `IsolatedRun` whose work hands something back.
ReportedRun RunForReport(const PilotOptions& options, const std::function<Json(Pilot&)>& work);
