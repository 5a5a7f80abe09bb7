#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

/// A step is a sixteenth note, and every bar is in four-four time.
inline constexpr int STEPS_PER_BEAT = 4;
inline constexpr int STEPS_PER_BAR = 16;
inline constexpr int MIDDLE_C = 60;

struct Note {
    int Start = 0;
    int Steps = 1;
    /// The MIDI key number.
    int Key = MIDDLE_C;
    int Velocity = 0;

    bool operator==(const Note&) const = default;
};

/// A stretch of music for one instrument.
struct Phrase {
    std::vector<Note> Notes;
    int Steps = 0;

    void Append(const Phrase& next, int transpose = 0);
};

/// Reads whole bars of notes, "E4:6 G4:2! -:4 C4+E4 | ...", or of drum strokes, "X..x..o. ...". See docs/sound.md.
Phrase ParsePattern(const std::string& text);

/// Strings patterns together by name, "riff*2 riff-4 fill", and repeats the result until it fills `bars` exactly.
Phrase Arrange(const std::string& line, const std::map<std::string, Phrase>& patterns, int bars);

}  // namespace Bake
