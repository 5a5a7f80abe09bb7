// `playtest monkey`: one run of the game after another on the same save, each in the hands of a `Monkey`.

#include "playtest/Isolation.h"
#include "playtest/Subcommand.h"
#include "playtest/monkey/Monkey.h"

namespace {

constexpr double MINUTE = 60;
constexpr float LONGEST_RUN = 6 * MINUTE;
/// One run in so many is a new player's, and one in so many is quit wherever the monkey happens to be.
constexpr int NEW_PLAYER_ODDS = 15, SUDDEN_QUIT_ODDS = 4;

std::uint64_t sSeed = 1;
double sMinutes = 10;
std::string sPictureFolder;

// What one run hands on: PlayRun returns it as JSON and Run reads it back, to add up the time,
// start the next run at the same date and gather the screens.
struct RunReport {
    double Seconds = 0;
    Ticks::rep Clock = 0;
    std::vector<std::string> Screens;
};
BOOST_DESCRIBE_STRUCT(RunReport, (), (Seconds, Clock, Screens))

Json PlayRun(Pilot& pilot, std::uint64_t seed, double seconds, bool endsAtHome) {
    // The game is seeded with the plain seed, so the complement keeps the monkey from drawing the
    // same numbers.
    Monkey monkey(pilot, ~seed);
    try {
        monkey.Play(seconds);
        if (endsAtHome) monkey.FindTheWayHome();
        // Also done after a sudden quit, since a save must load back wherever play stopped.
        Monkey::CheckTheSave();
    } catch (const std::exception&) {
        // The trail goes away with the monkey, so it is printed here, before the exception travels
        // on.
        fmt::print("{}\n", monkey.Trail());
        throw;
    }
    return ToJson(RunReport{Time::UnscaledNow(),
                            Clock::UtcNow().time_since_epoch().count(),
                            {monkey.Visited().begin(), monkey.Visited().end()}});
}

bool Run() {
    // Lives as long as the loop, so each run goes on from the save that the last one left, unless
    // the new player's roll deletes it.
    const TemporaryFolder scratch;
    PilotOptions options{.DataFolder = scratch.Path() / "data", .PictureFolder = sPictureFolder};
    RandomGenerator random(sSeed);
    std::set<std::string> screens;
    double played = 0;
    int runs = 0;
    RunEnd end;
    // The first failure ends the loop, but continue still passes the increment, so the failed run
    // is counted while its time is not.
    for (; end.Passed && played < sMinutes * MINUTE; ++runs) {
        if (random.Int(0, NEW_PLAYER_ODDS) == 0) std::filesystem::remove_all(options.DataFolder);
        options.Seed = random.Int(0, std::numeric_limits<int>::max());
        const double seconds = random.Float(0, LONGEST_RUN);
        const bool endsAtHome = random.Int(0, SUDDEN_QUIT_ODDS) > 0;
        const ReportedRun run =
            RunForReport(options, [&](Pilot& pilot) { return PlayRun(pilot, options.Seed, seconds, endsAtHome); });
        end = run.End;
        if (!end.Passed) continue;

        const auto report = ParseRecord<RunReport>(run.Report->Dump());
        played += report.Seconds;
        // The monkey moves the clock, so the next run starts at the date on which this one ended,
        // and save and clock still agree.
        options.Start = DateTime(Ticks(report.Clock));
        screens.insert(report.Screens.begin(), report.Screens.end());
    }
    fmt::print("visited: {}\n", fmt::join(screens, " "));
    fmt::print("monkey: {:.0f} minutes in {} runs over {} screens with seed {}, {}\n", played / MINUTE, runs,
               screens.size(), sSeed, end.Verdict());
    return end.Passed;
}

const Registered<Subcommand> sMonkey("monkey",
                                     {"Press everything at random, with restarts, clock jumps and failing services",
                                      {{"--seed", &sSeed, "For the game's and the monkey's random numbers"},
                                       {"--minutes", &sMinutes, "Of game time, at least"},
                                       {"--pictures", &sPictureFolder, "Where a failure leaves its screenshot"}},
                                      Run,
                                      [] { return !sPictureFolder.empty(); },
                                      Log::Level::Fault});

}  // namespace
