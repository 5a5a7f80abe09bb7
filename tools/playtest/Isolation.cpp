/*
 * Plays the game to its end, in this process or in a forked child, and turns the outcome into a
 * `RunEnd`. The child goes through `RunPilot` and ends with one of the `Ending` codes, from which
 * `Wait` builds the verdict in the parent. Nothing but that code comes back by itself, so
 * `RunForReport` has the child write its result to a file in a folder that the parent owns.
 */
#include "playtest/Isolation.h"

#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "playtest/LeakChecker.h"

namespace {

/// How a run's process tells its parent how it ended. Any other code comes from elsewhere, such as the sanitizers,
/// which end a process with 1 where they find fault.
enum Ending : int { PASSED = 0, FAILED_IN_PLAY = 3, LEAKED = 4 };

constexpr const char* LEAKS = "the leak checker found memory that was never freed";

RunEnd Failure(std::uint64_t seed, std::string fault) {
    fmt::print("FAILED at seed {}: {}\n", seed, fault);
    return {.Passed = false, .Fault = std::move(fault)};
}

}  // namespace

std::string RunEnd::Verdict() const {
    if (Passed) return "passed";
    return Fault.empty() ? "FAILED" : fmt::format("FAILED ({})", Fault);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brennovar-playtest-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `name` is a string of our own and
    // holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

RunEnd RunPilot(PilotOptions options, const std::function<void(Pilot&)>& work) {
    std::optional<TemporaryFolder> scratch;
    if (options.DataFolder.empty()) options.DataFolder = scratch.emplace().Path();
    {
        // This block ends the pilot's life before the leak checker looks, so that memory lost
        // while the game is torn down is found too.
        Pilot pilot(options);
        try {
            work(pilot);
            pilot.Finish();
        } catch (const std::exception& error) {
            fmt::print("FAILED at seed {}, frame {}: {}\n", options.Seed, Time::Frame(), error.what());
            // After a fault `Capture` would throw again, and from inside this handler that would
            // escape `RunPilot`.
            if (!options.PictureFolder.empty() && !pilot.HasFaulted()) pilot.Save(pilot.Capture(), "failure");
            return {.Passed = false};
        }
    }
    if (LeakChecker::FindsLeaks()) return Failure(options.Seed, LEAKS);
    return {};
}

IsolatedRun::IsolatedRun(const PilotOptions& options, const std::function<void(Pilot&)>& work) : mSeed(options.Seed) {
    // The child gets a copy of whatever still sits in the output buffers, and would print it a
    // second time.
    std::fflush(nullptr);
    mProcess = fork();
    if (mProcess < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    // Only the parent returns from this constructor. The child stays below until
    // `LeakChecker::Exit` ends it.
    if (mProcess > 0) return;

    // Nothing may unwind into the parent's frames, whose destructors would take its scratch folders along.
    const auto run = [&]() noexcept { return RunPilot(options, work); };
    const RunEnd end = run();
    // The only fault that a run names itself is the leak checker's.
    LeakChecker::Exit(end.Passed ? PASSED : end.Fault.empty() ? FAILED_IN_PLAY : LEAKED);
}

RunEnd IsolatedRun::Wait() const {
    int status = 0;
    if (waitpid(mProcess, &status, 0) < 0) return Failure(mSeed, fmt::format("lost its process: {}", strerror(errno)));
    if (WIFSIGNALED(status)) {
        fmt::print("FAILED at seed {}: the game died of \"{}\"\n", mSeed, strsignal(WTERMSIG(status)));
        return {.Passed = false};
    }
    switch (WEXITSTATUS(status)) {
        case PASSED: return {};
        case FAILED_IN_PLAY: return {.Passed = false};
        case LEAKED: return {.Passed = false, .Fault = LEAKS};
        default:
            return Failure(mSeed, fmt::format("its process ended with code {}, which the playtest does not give; the "
                                              "messages above say why",
                                              WEXITSTATUS(status)));
    }
}

void IsolatedRun::Kill() const {
    kill(mProcess, SIGKILL);
    // Collects the dead child, and makes sure that it has stopped writing to its data folder by
    // the time `Kill` returns.
    waitpid(mProcess, nullptr, 0);
}

ReportedRun RunForReport(const PilotOptions& options, const std::function<Json(Pilot&)>& work) {
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.Path() / "report";
    const IsolatedRun run(options, [&](Pilot& pilot) { Files::Get().Write(report, work(pilot).Dump()); });
    RunEnd end = run.Wait();
    // A failed run may have left no report, or half of one, so the file is read only after a pass.
    if (!end.Passed) return {.End = std::move(end)};
    return {.Report = Json::Parse(Files::Get().Read(report))};
}
