#include "playtest/Isolation.h"

#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brennovar-playtest-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

bool RunPilot(PilotOptions options, const std::function<void(Pilot&)>& work) {
    std::optional<TemporaryFolder> scratch;
    if (options.DataFolder.empty()) options.DataFolder = scratch.emplace().Path();
    Pilot pilot(options);
    try {
        work(pilot);
        pilot.Finish();
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED at seed {}, frame {}: {}\n", options.Seed, Time::Frame(), error.what());
        if (!options.PictureFolder.empty() && !pilot.HasFaulted()) pilot.Save(pilot.Capture(), "failure");
        return false;
    }
}

IsolatedRun::IsolatedRun(const PilotOptions& options, const std::function<void(Pilot&)>& work) : mSeed(options.Seed) {
    std::fflush(nullptr);
    mProcess = fork();
    if (mProcess < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (mProcess > 0) return;

    // Nothing may unwind into the parent's frames, whose destructors would take its scratch folders along.
    const auto run = [&]() noexcept { return RunPilot(options, work); };
    std::exit(run() ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool IsolatedRun::Wait() const {
    int status = 0;
    if (waitpid(mProcess, &status, 0) < 0) return false;
    if (WIFSIGNALED(status))
        fmt::print("FAILED at seed {}: the game died of \"{}\"\n", mSeed, strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void IsolatedRun::Kill() const {
    kill(mProcess, SIGKILL);
    waitpid(mProcess, nullptr, 0);
}

std::optional<Json> RunForReport(const PilotOptions& options, const std::function<Json(Pilot&)>& work) {
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.Path() / "report";
    const IsolatedRun run(options, [&](Pilot& pilot) { Files::Get().Write(report, work(pilot).Dump()); });
    return run.Wait() ? std::optional(Json::Parse(Files::Get().Read(report))) : std::nullopt;
}
