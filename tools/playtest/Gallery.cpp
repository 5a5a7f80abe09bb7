/*
 * Runs the gallery's pages, each in an isolated run of its own, and reports those that failed.
 * Pages gathers them by name from C++ pages, families and script files, then narrows them to the
 * chosen ones; Run works through the result with at most PAGES_AT_ONCE open. Both read the static
 * variables that sGallery ties to the command line.
 */
#include "playtest/Gallery.h"

#include <deque>

#include "playtest/Isolation.h"
#include "playtest/Script.h"
#include "playtest/Subcommand.h"

namespace {

constexpr std::size_t PAGES_AT_ONCE = 3;

std::string sFolder;
std::vector<std::string> sChosen;
bool sNoPictures = false;

auto Pages() {
    auto pages = GalleryPage::All();
    for (const auto& [name, family] : GalleryPages::All()) pages.merge(family());
    for (const auto& entry : std::filesystem::directory_iterator(GALLERY_FOLDER)) {
        if (entry.path().extension() != ".play") continue;
        // A script replaces a page of the same name, whereas the merge above keeps the one that
        // was there first.
        pages[entry.path().stem()] = [file = entry.path()](Pilot& pilot) { PlayLines(pilot, file); };
    }
    // Checked before the filter, which would silently drop a misspelt name.
    for (const std::string& name : sChosen) {
        if (!pages.contains(name)) throw std::runtime_error("there is no page \"" + name + "\"");
    }
    std::erase_if(pages, [](const auto& page) { return !sChosen.empty() && !std::ranges::count(sChosen, page.first); });
    return pages;
}

bool Run() {
    const auto pages = Pages();
    std::deque<std::pair<std::string, IsolatedRun>> running;
    std::vector<std::string> failed;
    // Waits for the oldest run, even if a newer one ends sooner, so failures are listed in the
    // order of the pages.
    const auto finishOne = [&] {
        if (!running.front().second.Wait().Passed) failed.push_back(running.front().first);
        running.pop_front();
    };

    for (const auto& [name, draw] : pages) {
        if (running.size() == PAGES_AT_ONCE) finishOne();
        const auto folder = sNoPictures ? std::filesystem::path() : std::filesystem::path(sFolder) / name;
        running.emplace_back(name, IsolatedRun({.PictureFolder = folder}, draw));
    }
    while (!running.empty()) finishOne();

    fmt::print("gallery: {} pages in {}, {} failed {}\n", pages.size(), sFolder, failed.size(), fmt::join(failed, " "));
    return failed.empty();
}

const Registered<Subcommand> sGallery("gallery",
                                      {"Write a picture of everything there is to look at",
                                       {{"DIR", &sFolder, "Gets a folder for each page"},
                                        {"PAGE", &sChosen, "Only these pages"},
                                        {"--no-pictures", &sNoPictures, "Go through the pages, but draw none"}},
                                       Run,
                                       [] { return !sNoPictures; }});

}  // namespace
