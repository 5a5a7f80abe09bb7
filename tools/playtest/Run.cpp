/*
 * Offers `PlayScript` as the subcommand `run`, with its options kept in the statics below, and
 * sums the result up in one line.
 */
#include "playtest/Script.h"
#include "playtest/Subcommand.h"

namespace {

std::string sFile;
std::string sPictureFolder = "build/pictures";
std::uint64_t sSeed = 1;
bool sNoPictures = false;

bool Run() {
    // With an empty picture folder the pilot composes its captures without opening a window for
    // them, and `Save` writes nothing.
    const RunEnd end = PlayScript(sFile, {.Seed = sSeed, .PictureFolder = sNoPictures ? "" : sPictureFolder});
    fmt::print("run {}: {} with seed {}\n", sFile, end.Verdict(), sSeed);
    return end.Passed;
}

const Registered<Subcommand> sRun("run", {"Play a script",
                                          {{"FILE", &sFile, "The script"},
                                           {"--seed", &sSeed, "For the game's random numbers"},
                                           {"--pictures", &sPictureFolder, "Where screenshots go"},
                                           {"--no-pictures", &sNoPictures, "Compose screenshots, but draw none"}},
                                          Run,
                                          [] { return !sNoPictures; }});

}  // namespace
