#pragma once

#include "bake/sound/Effects.h"

namespace Bake {

class JobFiles;

/// One instrument of a score and its place in the mix. docs/sound.md explains the fields.
struct Track {
    int Program = 0;
    std::optional<int> Drum;
    std::string Sound;

    std::string Doubles;
    std::vector<int> Stack{0};
    float Gate = 0.95f;
    float Delay = 0;

    float Drive = 0;
    std::vector<Filter> Filters;
    float Gain = 0;
    float Pan = 0;
    float Reverb = 0;
};
BOOST_DESCRIBE_STRUCT(Track, (), (Program, Drum, Sound, Doubles, Stack, Gate, Delay, Drive, Filters, Gain, Pan, Reverb))

struct Section {
    std::string Name;
    int Bars = 0;
    /// For each track that plays, its line of patterns.
    std::map<std::string, std::string> Play;
};
BOOST_DESCRIBE_STRUCT(Section, (), (Name, Bars, Play))

struct Score {
    float Tempo = 120;
    float ReverbTime = 1.5f;
    float Loudness = -16;
    std::map<std::string, Track> Tracks;
    std::map<std::string, std::string> Patterns;
    std::vector<Section> Sections;
};
BOOST_DESCRIBE_STRUCT(Score, (), (Tempo, ReverbTime, Loudness, Tracks, Patterns, Sections))

/// Plays and mixes the score at a resource path such as "Music/Battle", as a loop: what still rings at the end is heard
/// over the start.
Signal RenderScore(JobFiles& files, const std::string& resource);

}  // namespace Bake
