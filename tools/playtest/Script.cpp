/*
 * Reads a script into one flat list of commands, with included files put in where they are named,
 * and plays it by looking each command up in `ScriptCommand`. `PlayScript` cuts the list at each
 * `restart` and plays the pieces in turn, each in a new process but on the same data folder, until
 * one fails or none is left. All lines are read before the first piece starts, so an unknown
 * command fails before any of the game has run.
 */
#include "playtest/Script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "playtest/Isolation.h"

namespace {

// `Place` is the file and line that the words came from, such as "fight.txt:12", and stays true
// for lines that were included from elsewhere.
struct Line {
    std::string Place;
    std::vector<std::string> Words;
};

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // A `#` ends the line only where a word would begin: `tap "Big Button" #1` gives the words
    // `tap` and `Big Button`, while `a#1` stays whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read the script " + file.string());

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const Line line{fmt::format("{}:{}", file.filename().string(), ++number), SplitWords(text)};
        if (line.Words.empty()) continue;
        if (line.Words[0] == "include") {
            const std::string& name = Arguments(line.Words).Text(1);
            // The name is taken from the folder of the file that includes it, not from the working
            // directory.
            std::ranges::copy(ReadLines(file.parent_path() / name), std::back_inserter(lines));
        } else if (line.Words[0] == "restart" || ScriptCommand::All().contains(line.Words[0])) {
            lines.push_back(line);
        } else {
            throw std::runtime_error(fmt::format("{}: unknown command \"{}\"", line.Place, line.Words[0]));
        }
    }
    return lines;
}

void Play(Pilot& pilot, std::span<const Line> lines) {
    for (const Line& line : lines) {
        try {
            ScriptCommand::All().at(line.Words[0])(pilot, Arguments(std::span(line.Words).subspan(1)));
        } catch (const std::exception& error) {
            throw PlaytestFailure(fmt::format("{}: {}: {}", line.Place, fmt::join(line.Words, " "), error.what()));
        }
    }
}

double ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops without an error at the first character that does not fit, so "12x" would
    // pass as 12 if `end` were not compared too.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw PlaytestFailure(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= Count()) throw PlaytestFailure("the command needs more words");
    return mWords[index];
}

double Arguments::Number(std::size_t index) const {
    return ParseNumber(Text(index));
}

double Arguments::Seconds(std::size_t index) const {
    constexpr std::pair<char, double> UNITS[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string_view text = Text(index);
    for (const auto& [letter, seconds] : UNITS) {
        // "1.5m" gives 1.5 * 60 = 90, and "20", with no letter, falls through to plain seconds.
        if (text.ends_with(letter)) return ParseNumber(text.substr(0, text.size() - 1)) * seconds;
    }
    return ParseNumber(text);
}

void PlayLines(Pilot& pilot, const std::filesystem::path& file) {
    Play(pilot, ReadLines(file));
}

RunEnd PlayScript(const std::filesystem::path& file, PilotOptions options) {
    const std::vector<Line> lines = ReadLines(file);
    const TemporaryFolder scratch;
    options.DataFolder = scratch.Path() / "data";
    // Each run of the game is a process of its own, and hands the clock on to the next through this file.
    const std::filesystem::path clock = scratch.Path() / "clock";

    for (auto begin = lines.begin();;) {
        const auto end = std::find_if(begin, lines.end(), [](const Line& line) { return line.Words[0] == "restart"; });
        const RunEnd run = IsolatedRun(options, [&](Pilot& pilot) {
                               Play(pilot, std::span(begin, end));
                               std::ofstream(clock) << Clock::UtcNow().time_since_epoch().count();
                           }).Wait();
        // The last piece has no `restart` behind it, so its end is the script's.
        if (!run.Passed || end == lines.end()) return run;

        Ticks::rep ticks = 0;
        std::ifstream(clock) >> ticks;
        // The next piece begins at the game time at which this one stopped, so time does not jump
        // back to the original start over a restart.
        options.Start = DateTime(Ticks(ticks));
        begin = end + 1;
    }
}
