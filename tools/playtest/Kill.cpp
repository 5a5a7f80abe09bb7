// `playtest kill`: the game saves without a pause and is killed in the middle of it, again and again on one folder.

#include <thread>

#include <unistd.h>

#include "foundation/data/GameData.h"
#include "foundation/framework/SaveGameManager.h"
#include "playtest/Isolation.h"
#include "playtest/Subcommand.h"

namespace {

constexpr int LONGEST_LIFE_MICROSECONDS = 20'000;

std::uint64_t sSeed = 1;
int sTimes = 200;

/// Each save holds one coin and one diamond more than the last, and its number is written to `receipts` once it is
/// done.
void SaveForEver(Pilot& pilot, int lastReceipt, int receipts) {
    pilot.Step();
    GameData& progress = GameData::I();
    const int gold = progress.GetSoftCurrency(), diamonds = progress.GetHardCurrency();
    // The kill may have come between a save and its receipt.
    if (gold != diamonds || (gold != lastReceipt && gold != lastReceipt + 1)) {
        throw PlaytestFailure(
            fmt::format("after save {} there are {} gold and {} diamonds", lastReceipt, gold, diamonds));
    }
    for (int number = gold; write(receipts, &number, sizeof number) > 0; ++number) {
        progress.AddSoftCurrency(1);
        progress.AddHardCurrency(1);
        SaveGameManager::I().Save(true, true, /*hasBackup=*/Random::Int(0, 2) == 0);
    }
}

/// False if the game did not find what it had saved.
bool StartAndKill(const PilotOptions& options, std::chrono::microseconds life, int& lastReceipt) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const IsolatedRun run(options, [&](Pilot& pilot) {
        close(ends[0]);
        SaveForEver(pilot, lastReceipt, ends[1]);
    });
    close(ends[1]);

    const auto takeReceipt = [&] { return read(ends[0], &lastReceipt, sizeof lastReceipt) > 0; };
    const bool hasLoaded = takeReceipt();
    std::this_thread::sleep_for(life);
    run.Kill();
    while (takeReceipt()) continue;
    close(ends[0]);
    return hasLoaded;
}

bool Run() {
    const TemporaryFolder folder;
    RandomGenerator random(sSeed);
    int saves = 0, kills = 0;
    const auto survives = [&] {
        const std::chrono::microseconds life(random.Int(0, LONGEST_LIFE_MICROSECONDS));
        return StartAndKill({.Seed = sSeed + kills, .DataFolder = folder.Path()}, life, saves);
    };
    // Each start checks what the kill before it has left.
    bool passed = survives();
    for (; passed && kills < sTimes; ++kills) passed = survives();
    fmt::print("kill: {} kills during {} saves with seed {}, {}\n", kills, saves, sSeed,
               passed ? "nothing lost" : "FAILED");
    return passed;
}

const Registered<Subcommand> sKill("kill", {"Kill the game while it saves, and see that nothing is lost",
                                            {{"--seed", &sSeed, "For the moments"}, {"--times", &sTimes, "How often"}},
                                            Run});

}  // namespace
