#include <gmock/gmock.h>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/audio/OpenAlMixer.h"
#include "platform/audio/Wave.h"
#include "support/ScratchFolder.h"

namespace {

constexpr float LEVEL_TOLERANCE = 0.01f;

/// Its clip "Ramp" climbs from 0 to 1 in one second, so the level of the mix tells how far the clip has played.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        std::vector<std::int16_t> ramp;
        for (int i = 0; i < Wave::RATE; ++i) ramp.insert(ramp.end(), Wave::CHANNELS, 32767LL * i / Wave::RATE);
        mAssets.Write("Ramp.wav", Wave::Encode(ramp));
        Assets::SetRoot(mAssets.Path());
        Audio::Open(Audio::Output::Loopback);
    }

    static Handle<AudioSource> Play(float volume = 1, bool loop = false, const std::string& clip = "Ramp") {
        const Handle<AudioSource> source = SceneObject::Create("source")->Add<AudioSource>();
        source->Clip = AudioClip(clip);
        source->Volume = volume;
        source->Loop = loop;
        source->Play();
        return source;
    }

    /// Runs the game and the mix side by side.
    static float LevelAfter(float seconds) {
        float level = 0;
        for (int frame = RoundToInt(seconds / Time::FIXED_STEP); frame > 0; --frame) {
            Application::Step();
            level = Audio::Pull(Time::FIXED_STEP).back().x / OpenAlMixer::MASTER_GAIN;
        }
        return level;
    }

    /// Gives a test's next pass a fresh output of that kind. The first pass, which must want a loopback output, plays
    /// on the fixture's own instead, for an output is not to be closed just after it was opened: OpenAL's thread, which
    /// each output starts, would then find the closing's message before it had first waited for one, and the thread
    /// sanitizer, which cannot see the atomics that the message is handed over with, would report a race. An output
    /// that has played for a while closes without one.
    void OpenForNextPass(Audio::Output output) {
        if (std::exchange(mIsFirstPass, false) && output == Audio::Output::Loopback) return;
        Audio::Open(output);
    }

    ScratchFolder mAssets;

private:
    bool mIsFirstPass = true;
};

TEST_F(AudioTest, ASourceEndsOnTheSameFrameWithAnyOutputAndAnyTimeScale) {
    Time::SetScale(0);
    for (const Audio::Output output : {Audio::Output::Loopback, Audio::Output::Silent}) {
        OpenForNextPass(output);
        const Handle<AudioSource> once = Play();
        const Handle<AudioSource> looping = Play(1, true);
        once->Pitch = 2;
        LevelAfter(0.25f);
        once->Pause();
        EXPECT_FALSE(once->IsPlaying());
        LevelAfter(1);
        once->Resume();
        LevelAfter(0.23f);
        EXPECT_TRUE(once->IsPlaying());
        LevelAfter(0.04f);
        once->Resume();
        EXPECT_FALSE(once->IsPlaying());
        EXPECT_TRUE(looping->IsPlaying());
    }
}

TEST_F(AudioTest, TheMixFollowsEveryControl) {
    const Handle<AudioSource> source = Play(1, true);
    EXPECT_NEAR(LevelAfter(0.2f), 0.2f, LEVEL_TOLERANCE);
    source->Pause();
    EXPECT_NEAR(LevelAfter(0.3f), 0, LEVEL_TOLERANCE);
    source->Resume();
    source->Pitch = 2;
    EXPECT_NEAR(LevelAfter(0.2f), 0.6f, LEVEL_TOLERANCE);
    source->Volume = 0.5f;
    EXPECT_NEAR(LevelAfter(0.4f), 0.2f, LEVEL_TOLERANCE) << "once round the loop, at half the volume";
    source->Play();
    EXPECT_NEAR(LevelAfter(0.1f), 0.1f, LEVEL_TOLERANCE);
    Destroy(source);
    EXPECT_NEAR(LevelAfter(0.1f), 0, LEVEL_TOLERANCE);
}

TEST_F(AudioTest, MinimisingHoldsTheSoundWhereItIs) {
    Play();
    LevelAfter(0.2f);
    Application::SetPaused(true);
    EXPECT_EQ(Audio::Pull(0.5f).back().x, 0);
    Application::SetPaused(false);
    EXPECT_NEAR(LevelAfter(0.1f), 0.3f, LEVEL_TOLERANCE);
}

TEST_F(AudioTest, ACrowdNeitherClipsNorPushesOutALoop) {
    Play(0.5f, true);
    std::vector<Handle<AudioSource>> crowd;
    for (int i = 0; i < 130; ++i) crowd.push_back(Play());
    for (const Vec2& frame : Audio::Pull(0.5f)) ASSERT_LE(std::abs(frame.x), 1.001f);

    for (const Handle<AudioSource>& source : crowd) source->Stop();
    EXPECT_NEAR(Audio::Pull(20).back().x / OpenAlMixer::MASTER_GAIN, 0.25f, LEVEL_TOLERANCE);
}

/// "Tooth" is a short sound that rises on the left and falls on the right, and "LongTooth" it repeated until it is long
/// enough to be read from its file as it plays. That length is no whole number of blocks, so it wraps inside one.
class LongSoundTest : public AudioTest {
protected:
    static constexpr int TOOTH_FRAMES = 13230, TEETH = 18;

    LongSoundTest() {
        std::vector<std::int16_t> tooth;
        for (int i = 0; i < TOOTH_FRAMES; ++i) {
            const auto level = static_cast<std::int16_t>(32767LL * i / TOOTH_FRAMES);
            tooth.insert(tooth.end(), {level, static_cast<std::int16_t>(-level)});
        }
        std::vector<std::int16_t> teeth;
        for (int i = 0; i < TEETH; ++i) teeth.insert(teeth.end(), tooth.begin(), tooth.end());
        mAssets.Write("Tooth.wav", Wave::Encode(tooth));
        mAssets.Write("LongTooth.wav", Wave::Encode(teeth));
    }

    static std::vector<Vec2> Render(float seconds) {
        std::vector<Vec2> mix;
        for (int frame = RoundToInt(seconds / Time::FIXED_STEP); frame > 0; --frame) {
            Application::Step();
            std::ranges::copy(Audio::Pull(Time::FIXED_STEP), std::back_inserter(mix));
        }
        return mix;
    }
};

TEST_F(LongSoundTest, ALongSoundSoundsAsIfItWereHeldWhole) {
    constexpr float SAME = 1e-6f;
    struct Case {
        bool Loop;
        float Pitch;
    };
    for (const Case& test : {Case{true, 1}, Case{true, 1.37f}, Case{false, 1}}) {
        SCOPED_TRACE(fmt::format("loop {}, pitch {}", test.Loop, test.Pitch));
        std::vector<std::vector<Vec2>> mixes;
        for (const char* clip : {"Tooth", "LongTooth"}) {
            OpenForNextPass(Audio::Output::Loopback);
            const Handle<AudioSource> source = Play(0.8f, test.Loop, clip);
            source->Pitch = test.Pitch;
            std::vector<Vec2> mix = Render(7);
            source->Pause();
            std::ranges::copy(Render(1), std::back_inserter(mix));
            source->Resume();
            std::ranges::copy(Render(6), std::back_inserter(mix));
            Destroy(source);
            mixes.push_back(std::move(mix));
        }
        if (!test.Loop) {
            // Once through, the long sound's last tooth and the silence after it are the short sound's. The output
            // runs a little behind, so they are lined up where the short sound is first heard.
            const auto delay =
                std::ranges::find_if(mixes[0], [](Vec2 frame) { return frame.x > 0; }) - mixes[0].begin();
            mixes[0].erase(mixes[0].begin(), mixes[0].begin() + delay);
            mixes[1].erase(mixes[1].begin(), mixes[1].begin() + std::ptrdiff_t{TOOTH_FRAMES} * (TEETH - 1) + delay);
            mixes[0].resize(mixes[1].size());
        }
        ASSERT_EQ(mixes[0].size(), mixes[1].size());
        for (std::size_t i = 0; i < mixes[0].size(); ++i) {
            ASSERT_NEAR(mixes[0][i].x, mixes[1][i].x, SAME) << "sample " << i;
            ASSERT_NEAR(mixes[0][i].y, mixes[1][i].y, SAME) << "sample " << i;
        }
    }
}

TEST_F(LongSoundTest, ALongSoundGoesOnAfterAHitchAndStopsWhenTold) {
    const Handle<AudioSource> source = Play(1, true, "LongTooth");
    Render(0.5f);
    ASSERT_EQ(Audio::Pull(5).back().x, 0) << "the queue ran dry";
    const auto peak = [](float seconds) { return std::ranges::max(Render(seconds), {}, &Vec2::x).x; };
    EXPECT_GT(peak(0.4f), 0.9f * OpenAlMixer::MASTER_GAIN);
    Render(3);
    EXPECT_GT(peak(0.4f), 0.9f * OpenAlMixer::MASTER_GAIN) << "still going after more than a queue of frames";

    source->Stop();
    Audio::Pull(3);
    EXPECT_THAT(Render(1), testing::Each(Vec2{0, 0})) << "a stopped sound is not taken for one that ran dry";
}

TEST_F(AudioTest, LettingGoOfIdleSoundsKeepsThoseInUseAndReadsTheOthersAgain) {
    const auto steady = [](float level, float seconds) {
        return Wave::Encode(std::vector<std::int16_t>(RoundToInt(seconds * Wave::RATE) * Wave::CHANNELS,
                                                      static_cast<std::int16_t>(32767 * level)));
    };
    mAssets.Write("Flat.wav", steady(0.25f, 0.1f));
    const Handle<AudioSource> loop = Play(1, true);
    Play(1, false, "Flat");
    LevelAfter(0.2f);
    loop->Pause();
    Mixer::Current().ReleaseIdle();
    mAssets.Write("Ramp.wav", steady(0.5f, 1));
    mAssets.Write("Flat.wav", steady(0.5f, 0.1f));

    loop->Resume();
    EXPECT_NEAR(LevelAfter(0.1f), 0.3f, LEVEL_TOLERANCE) << "the paused loop goes on";
    Destroy(loop);
    const Handle<AudioSource> ramp = Play();
    EXPECT_NEAR(LevelAfter(0.1f), 0.1f, LEVEL_TOLERANCE) << "a sound that was in use is not read again";
    Destroy(ramp);
    Play(1, false, "Flat");
    EXPECT_NEAR(LevelAfter(0.05f), 0.5f, LEVEL_TOLERANCE) << "an idle sound is read again";
}

TEST_F(AudioTest, AMissingOrDamagedClipIsAnErrorThatNamesIt) {
    using testing::HasSubstr;
    EXPECT_THAT([] { FromJson<AudioClip>("Sounds/Absent", JsonReader::Mode::Asset); },
                testing::ThrowsMessage<JsonError>(HasSubstr("Sounds/Absent")));
    mAssets.Write("Cut.wav", mAssets.Read("Ramp.wav").substr(0, 1000));
    EXPECT_THAT([] { AudioClip("Cut").Preload(); }, testing::ThrowsMessage<AssetError>(HasSubstr("Cut.wav")));
}

}  // namespace
