/*
 * Turns written music into notes counted in steps. A pattern is split into words, each of which is
 * read as drum strokes or as one note, chord or rest, and the phrase's step count serves as the
 * writing position. Arranging joins parsed patterns by name and repeats them. Anything unreadable
 * throws with the offending text.
 */
#include "bake/sound/Notation.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int SOFT = 64;
constexpr int PLAIN = 100;
constexpr int ACCENTED = 124;
constexpr int OCTAVE = 12;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The match points into `word`, which must therefore outlive it; never pass a temporary.
std::smatch Match(const std::string& word, const std::regex& form) {
    std::smatch match;
    if (!std::regex_match(word, match, form)) throw std::runtime_error(fmt::format("cannot read \"{}\"", word));
    return match;
}

int KeyOf(const std::string& name) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    // A letter's position is its distance from C in semitones: G is at 7. "F#3" gives 12 * 4 + 5 +
    // 1 = 54.
    constexpr std::string_view SCALE = "C D EF G A B";
    const std::smatch match = Match(name, form);
    const int accidental = (match[2] == "#") - (match[2] == "b");
    return OCTAVE * (std::stoi(match[3]) + 1) + static_cast<int>(SCALE.find(name[0])) + accidental;
}

void AddStrokes(Phrase& phrase, const std::string& word) {
    for (const char stroke : word) {
        const int velocity = stroke == 'X' ? ACCENTED : stroke == 'o' ? SOFT : PLAIN;
        // A dot adds no stroke but still takes its step.
        if (stroke != '.') phrase.Notes.push_back({.Start = phrase.Steps, .Velocity = velocity});
        ++phrase.Steps;
    }
}

/// `steps` is the length of the note before, which a note without a length of its own keeps.
void AddNotes(Phrase& phrase, const std::string& word, int& steps) {
    static const std::regex form(R"(([^:!?]+)(?::([1-9]\d?))?([!?]?))");
    const std::smatch match = Match(word, form);
    // Kept for the words that follow: in "E4:6 G4", both notes last 6 steps.
    if (match[2].matched) steps = std::stoi(match[2]);
    const int velocity = match[3] == "!" ? ACCENTED : match[3] == "?" ? SOFT : PLAIN;
    // A rest leaves the chord empty, so only the time moves on.
    std::istringstream chord(match[1] == "-" ? "" : match[1].str());
    for (std::string name; std::getline(chord, name, '+');) {
        phrase.Notes.push_back({phrase.Steps, steps, KeyOf(name), velocity});
    }
    phrase.Steps += steps;
}

}  // namespace

void Phrase::Append(const Phrase& next, int transpose) {
    // The loop reads `next` while adding to this phrase, so a phrase must not be appended to
    // itself.
    for (const Note& note : next.Notes)
        Notes.push_back({Steps + note.Start, note.Steps, note.Key + transpose, note.Velocity});
    Steps += next.Steps;
}

Phrase ParsePattern(const std::string& text) {
    Phrase phrase;
    int steps = 1;
    // The added bar line checks the last bar too. If the text already ends with one, the second
    // passes at the same count.
    for (const std::string& word : Words(text + " |")) {
        if (word == "|") {
            if (phrase.Steps > 0 && phrase.Steps % STEPS_PER_BAR == 0) continue;
            throw std::runtime_error(
                fmt::format("a bar ends after {} steps, which is no multiple of {}", phrase.Steps, STEPS_PER_BAR));
        }
        if (word.find_first_not_of("Xxo.") == std::string::npos) {
            AddStrokes(phrase, word);
        } else {
            AddNotes(phrase, word, steps);
        }
    }
    return phrase;
}

Phrase Arrange(const std::string& line, const std::map<std::string, Phrase>& patterns, int bars) {
    static const std::regex form(R"((\w+)([+-]\d\d?)?(?:\*(\d\d?))?)");
    Phrase once;
    for (const std::string& word : Words(line)) {
        const std::smatch match = Match(word, form);
        const auto pattern = patterns.find(match[1]);
        if (pattern == patterns.end())
            throw std::runtime_error(fmt::format("there is no pattern \"{}\"", match[1].str()));
        for (int times = match[3].matched ? std::stoi(match[3]) : 1; times > 0; --times) {
            once.Append(pattern->second, match[2].matched ? std::stoi(match[2]) : 0);
        }
    }
    // For 8 bars, a line of 2 repeats four times, while one of 3 is refused, since 128 is no
    // multiple of 48. The test for 0 comes first, as the remainder would divide by it.
    const int steps = bars * STEPS_PER_BAR;
    if (once.Steps == 0 || steps % once.Steps != 0) {
        throw std::runtime_error(fmt::format("{} bars do not fill {}", once.Steps / STEPS_PER_BAR, bars));
    }
    Phrase whole;
    while (whole.Steps < steps) whole.Append(once);
    return whole;
}

}  // namespace Bake
