/*
 * Checks the baked sounds by measuring them, and the synthesis by rendering small recipes and
 * scores. `LoadBaked` turns a stored wave into a `Signal`, and `Peak` and `ExpectSeamless` judge
 * loudness and loop ends for baked and fresh sounds alike. The synthesis tests write their JSON
 * into a scratch folder and render from there. The notation tests need no files, since they parse
 * text straight into notes.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"
#include "platform/Assets.h"
#include "support/ScratchFolder.h"

namespace {

using Bake::Note;
using Bake::Signal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Signal LoadBaked(const std::string& resource) {
    const std::string file = Assets::ReadFile(resource + Wave::ENDING);
    // `bytes` is a view into `file`, which must therefore stay alive until the copy is done.
    // `value` throws if no samples are found.
    const std::string_view bytes = Wave::SampleBytes(file).value();
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    Signal signal;
    // Samples alternate between left and right, so two make a frame. Dividing by 32768 maps the
    // lowest value, -32768, to exactly -1.
    for (std::size_t i = 0; i < samples.size(); i += 2)
        signal.emplace_back(samples[i] / 32768.0f, samples[i + 1] / 32768.0f);
    return signal;
}

// Takes the louder of the two channels; an empty span gives 0.
float Peak(std::span<const Vec2> frames) {
    float peak = 0;
    for (const Vec2& frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

/// A click is a step between two frames that stands out from those around it.
void ExpectSeamless(const Signal& loop) {
    constexpr std::size_t NEIGHBOURS = 100;
    float largestNearby = 0;
    // Measures the last 99 steps before the end, so the loop must have at least 100 frames. The
    // step from the last frame back to the first may exceed the largest of them by a tenth.
    for (std::size_t i = 1; i < NEIGHBOURS; ++i) {
        largestNearby = std::max(largestNearby, glm::distance(loop.rbegin()[i], loop.rbegin()[i - 1]));
    }
    EXPECT_LE(glm::distance(loop.back(), loop.front()), 1.1f * largestNearby);
    EXPECT_GT(Peak(std::span(loop).last(NEIGHBOURS)), 0.01f) << "a gap is no better than a click";
}

TEST(BakedSounds, EveryEffectIsAudibleUnclippedAndEndsCleanly) {
    const std::vector<std::string> effects = Assets::List("Sounds", Wave::ENDING);
    // Without this an empty folder would pass, as the loop below would check nothing.
    ASSERT_FALSE(effects.empty());
    for (const std::string& resource : effects) {
        SCOPED_TRACE(resource);
        const Signal sound = LoadBaked(resource);
        EXPECT_GT(Peak(sound), 0.25f);
        EXPECT_LT(Peak(sound), 0.95f);
        EXPECT_GT(Peak(std::span(sound).first(Bake::FramesIn(0.1))), 0.02f) << "it would seem to come late";
        // A loop is meant to be cut while it sounds, so the fade to near silence is asked only of
        // the others.
        if (resource.ends_with("Loop")) {
            ExpectSeamless(sound);
        } else {
            EXPECT_LT(Peak(std::span(sound).last(Bake::FramesIn(0.005))), 0.005f);
        }
    }
}

TEST(BakedSounds, TheBattleMusicIsALongLoopWithoutGapOrClipping) {
    const Signal music = LoadBaked("Music/Battle");
    EXPECT_GE(music.size(), Bake::FramesIn(60));
    // Takes whole seconds only; a shorter rest at the end is left to `ExpectSeamless`.
    for (std::size_t start = 0; start + Wave::RATE <= music.size(); start += Wave::RATE) {
        const float peak = Peak(std::span(music).subspan(start, Wave::RATE));
        EXPECT_TRUE(peak > 0.1f && peak < 0.95f) << peak << " in second " << start / Wave::RATE;
    }
    ExpectSeamless(music);
}

class SynthesisTest : public testing::Test {
protected:
    ScratchFolder mSource;
    Bake::JobFiles mFiles{mSource.Path(), mSource.Path()};
};

// One second holds 100.25 waves. Cut off plainly, the sine would end near its crest and jump back
// to 0, which `ExpectSeamless` would catch.
TEST_F(SynthesisTest, AToneLoopsSeamlesslyAtItsPitchThoughItsWavesDoNotFit) {
    mSource.Write("Hum.json", R"({"Length": 1, "Loop": true, "Layers": [{"Wave": "Sine", "Hz": 100.25}]})");
    const Signal hum = Bake::RenderRecipe(mFiles, "Hum");
    ExpectSeamless(hum);
    int rises = 0;
    // Counts the upward crossings of zero in the left channel, one for each wave. The margin of 1
    // allows for the quarter wave and for a crossing at the seam.
    for (std::size_t i = 1; i < hum.size(); ++i) rises += hum[i - 1].x < 0 && hum[i].x >= 0;
    EXPECT_NEAR(rises, 100, 1);
}

TEST_F(SynthesisTest, AFaultyRecipeSaysWhere) {
    // In order: an unknown key in the second layer, a curve whose times run backwards, a sound
    // without a file, a recipe that uses itself, and one without layers. Each text replaces the
    // last under the same name, so the fourth really does refer to itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Layers": [{}, {"Pitch": 1}]})", "Layers/1"},
        {R"({"Layers": [{"Hz": [[1, 50], [0, 60]]}]})", "Layers/0/Hz"},
        {R"({"Layers": [{"Sound": "Absent"}]})", "Absent.json"},
        {R"({"Layers": [{"Sound": "Faulty"}]})", "made of itself"},
        {R"({"Layers": []})", "no sound"},
    };
    for (const auto& [text, named] : cases) {
        mSource.Write("Faulty.json", text);
        EXPECT_THAT([&] { Bake::RenderRecipe(mFiles, "Faulty"); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
    }
}

TEST_F(SynthesisTest, AScoreKeepsTimeAndItsLastNoteRingsOverItsStart) {
    mSource.Write("Tone.json", R"({"Length": 0.5, "Layers": [{"Wave": "Sine"}]})");
    mSource.Write("Song.json", R"({"Tempo": 120, "Tracks": {"tone": {"Sound": "Tone"}},
        "Patterns": {"late": ".... .... .... ..x."},
        "Sections": [{"Bars": 1}, {"Bars": 1, "Play": {"tone": "late"}}]})");
    const Signal song = Bake::RenderScore(mFiles, "Song");
    // At 120 beats a minute a bar of four beats lasts 2 seconds, so two bars make 4.
    ASSERT_EQ(song.size(), Bake::FramesIn(4));
    const auto peakBetween = [&](double from, double to) {
        return Peak(std::span(song).subspan(Bake::FramesIn(from), Bake::FramesIn(to - from)));
    };
    // The stroke is the fifteenth of sixteen in the second bar: 2 + 14 * 0.125 = 3.75 seconds. The
    // tone lasts 0.5, so its second half wraps round to the first 0.25 seconds of the song.
    EXPECT_GT(peakBetween(0.1, 0.11), 0.1f);
    EXPECT_LT(peakBetween(0.26, 3.74), 0.001f);
    EXPECT_GT(peakBetween(3.75, 3.76), 0.1f);
}

TEST(Notation, ReadsNotesChordsRestsAndStrokes) {
    // A note holds its start, length, pitch and strength, with sixteen steps to a bar. `Bb3!` has
    // no length of its own and takes the 3 before it; the rest then moves the chord to 3 + 3 + 2 =
    // 8. In the second bar `o` is the twelfth stroke, so it starts at 16 + 11 = 27.
    EXPECT_THAT(Bake::ParsePattern("C4:3 Bb3! -:2 F#4+A4:8? | X... .... ...o ....").Notes,
                ElementsAre(Note{0, 3, 60, 100}, Note{3, 3, 58, 124}, Note{8, 8, 66, 64}, Note{8, 8, 69, 64},
                            Note{16, 1, 60, 124}, Note{27, 1, 60, 64}));
    // 15 and 17 add up to two bars, but each bar has to be full by itself.
    for (const char* text : {"", "C4:15", "C4:15 | C4:17", "H4:16", "C4:0 C4:16"}) {
        EXPECT_THROW(Bake::ParsePattern(text), std::runtime_error) << text;
    }
}

TEST(Notation, ALineIsTransposedAndRepeatedToFillItsBars) {
    const std::map<std::string, Bake::Phrase> patterns{{"a", Bake::ParsePattern("C4:16")}};
    // The line is three bars long, `a` twice an octave up and once a semitone down, and is played
    // twice to fill six. Note 4 is thus the second bar of the repeat, at 4 * 16 = 64.
    const Bake::Phrase line = Bake::Arrange("a+12*2 a-1", patterns, 6);
    ASSERT_EQ(line.Notes.size(), 6u);
    EXPECT_EQ(line.Notes[4], (Note{64, 16, 72, 100}));
    EXPECT_EQ(line.Notes[5], (Note{80, 16, 59, 100}));
    // Three bars cannot be repeated to fill four exactly.
    EXPECT_THROW(Bake::Arrange("a*3", patterns, 4), std::runtime_error);
    EXPECT_THROW(Bake::Arrange("b", patterns, 4), std::runtime_error);
}

}  // namespace
