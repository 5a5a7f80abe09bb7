/*
 * Plays a series of battles and prints win rates and median lengths. Run starts the game and hands
 * it to Spar, where a Dealer makes up each setup, Sparring plays it and the Tables gather the
 * results by mode, mission and fighter. The options are file-wide variables that the command line
 * fills before Run, and the Dealer and Spar read them directly.
 */
#include <fstream>

#include "foundation/data/ConfigDataManager.h"
#include "foundation/framework/ExtensionMethods.h"
#include "playtest/Isolation.h"
#include "playtest/Subcommand.h"
#include "playtest/spar/Sparring.h"

namespace {

std::uint64_t sSeed = 1;
int sBattles = 10;
std::string sOnlyMode;
bool sIsDuel = false;
bool sStarters = false;
bool sDraws = false;
/// While drawing, how often the memory in use is told.
constexpr int BATTLES_BETWEEN_MEMORY = 5;

/// In MiB, from the kernel's account of this process: what it holds now, and the most it has held.
std::pair<long, long> ResidentMemory() {
    std::ifstream status("/proc/self/status");
    long now = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        // The figures are in kB behind a label of six characters, so a line with 524288 gives 512.
        // A line that is missing leaves its figure at zero.
        if (line.starts_with("VmRSS:")) now = std::stol(line.substr(6)) / 1024;
        if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6)) / 1024;
    }
    return {now, peak};
}

/// Wins and lengths of battles, by whatever they are grouped by.
class Table {
public:
    explicit Table(std::string title) : mTitle(std::move(title)) {}

    void Add(const std::string& key, bool isWon, double seconds) {
        Row& row = mRows[key];
        row.Wins += isWon ? 1 : 0;
        row.Seconds.push_back(seconds);
    }

    void Print() {
        if (!mRows.empty()) fmt::print("{:<24} {:>7} {:>5} {:>9}\n", mTitle, "battles", "won", "median s");
        for (auto& [key, row] : mRows) {
            // Sorted in place, which is why printing is not const. For an even count the median is
            // the upper of the middle two: of four battles, the third shortest.
            std::ranges::sort(row.Seconds);
            const std::size_t count = row.Seconds.size();
            fmt::print("{:<24} {:>7} {:>4.0f}% {:>9.0f}\n", key, count, 100.0 * row.Wins / count,
                       row.Seconds[count / 2]);
        }
    }

private:
    struct Row {
        int Wins = 0;
        std::vector<double> Seconds;
    };

    std::string mTitle;
    std::map<std::string, Row> mRows;
};

/// Modes, difficulties and missions come in turn, and fighters are dealt from a shuffled deck, so that even a short run
/// meets them all.
class Dealer {
public:
    BattleSetup Next() {
        BattleSetup setup;
        // Goes up by one only after all modes have had their turn, so that each mode meets one
        // difficulty after another. If there were four modes, battles 0 to 3 would make round 0
        // and battle 4 would open round 1. With a single mode each battle is a round.
        const int round = sOnlyMode.empty() ? mCount / ENUM_COUNT<GameMode> : mCount;
        setup.Mode = sOnlyMode.empty() ? static_cast<GameMode>(mCount % ENUM_COUNT<GameMode>)
                                       : FromJson<GameMode>(sOnlyMode, JsonReader::Mode::Asset);
        // The story has no choice of difficulty.
        if (setup.Mode != GameMode::STORY)
            setup.Difficulty = static_cast<GameDifficult>(round % ENUM_COUNT<GameDifficult>);
        setup.Mission = round % static_cast<int>(GlobalInfo::GetConfigStoryMode().Data.size());
        if (!sStarters) setup.Player = DealTeam();
        setup.Enemy = DealTeam();
        ++mCount;
        return setup;
    }

private:
    TeamIds DealTeam() {
        TeamIds team;
        // Cards too few for a team are dropped and the whole deck is shuffled anew: ten fighters
        // make three teams of three, and the one left over is not dealt. The list of available
        // fighters must hold at least one team, or there would be too few to copy.
        if (mDeck.size() < team.size()) {
            mDeck = ConfigDataManager::availableFighters;
            IListExtensions::Shuffle(mDeck);
        }
        std::ranges::copy(std::span(mDeck).last(team.size()), team.begin());
        mDeck.resize(mDeck.size() - team.size());
        return team;
    }

    std::vector<int> mDeck;
    int mCount = 0;
};

// Counts through the caller's variable, so that Run can still tell how many battles were finished
// if the run breaks off. The tables are then not printed, as they come after the loop.
void Spar(Pilot& pilot, int& played) {
    Table modes("mode"), missions("mission"), fighters("teams with");
    Sparring sparring(pilot, sSeed, sIsDuel);
    for (Dealer dealer; played < sBattles; ++played) {
        const BattleSetup setup = dealer.Next();
        const auto [isWon, seconds] = sparring.Play(setup);
        if (sDraws && (played + 1) % BATTLES_BETWEEN_MEMORY == 0) {
            const auto [now, peak] = ResidentMemory();
            fmt::print("after {} battles: {} MiB in memory, at most {} MiB\n", played + 1, now, peak);
            std::fflush(stdout);
        }
        // Training counts as a battle played but stays out of every table.
        if (setup.Mode == GameMode::TRAINING) continue;
        modes.Add(fmt::format("{} {} {}", EnumName(setup.Mode), IndexOf(setup.Difficulty), EnumName(setup.Difficulty)),
                  isWon, seconds);
        if (sOnlyMode == "STORY") missions.Add(fmt::format("{:2}", setup.Mission + 1), isWon, seconds);
        if (!sIsDuel) continue;
        for (const int id : setup.Player) fighters.Add(ConfigDataManager::Fighter(id).name, isWon, seconds);
        // The enemy's side wins when the player's side loses, hence the flipped result.
        for (const int id : setup.Enemy) fighters.Add(ConfigDataManager::Fighter(id).name, !isWon, seconds);
    }
    for (Table* table : {&modes, &missions, &fighters}) table->Print();
}

bool Run() {
    // A duel is always versus, whatever --mode says.
    if (sIsDuel) sOnlyMode = "VERSUS";
    int played = 0;
    const RunEnd end = RunPilot({.Seed = sSeed, .DrawsEachFrame = sDraws}, [&](Pilot& pilot) { Spar(pilot, played); });
    fmt::print("spar: {} of {} battles with seed {}, {}\n", played, sBattles, sSeed, end.Verdict());
    return end.Passed;
}

const Registered<Subcommand> sSpar(
    "spar", {"Have a bot play whole battles, and tell how they went",
             {{"--seed", &sSeed, "For the game's and the bot's random numbers"},
              {"--battles", &sBattles, "How many"},
              {"--mode", &sOnlyMode, "Only this mode, such as VERSUS; STORY is tabled by mission"},
              {"--starters", &sStarters, "Always field the three free fighters"},
              {"--duel", &sIsDuel, "Let the computer play both sides of versus battles, and table the fighters"},
              {"--draw", &sDraws, "Draw each frame unseen at 1280x720; tell the memory in use every five battles"}},
             Run,
             [] { return sDraws; }});

}  // namespace
