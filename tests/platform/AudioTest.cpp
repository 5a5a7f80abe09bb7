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

    static Handle<AudioSource> Play(float volume = 1, bool loop = false) {
        const Handle<AudioSource> source = SceneObject::Create("source")->Add<AudioSource>();
        source->Clip = AudioClip("Ramp");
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

    ScratchFolder mAssets;
};

TEST_F(AudioTest, ASourceEndsOnTheSameFrameWithAnyOutputAndAnyTimeScale) {
    Time::SetScale(0);
    for (const Audio::Output output : {Audio::Output::Silent, Audio::Output::Loopback}) {
        Audio::Open(output);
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

TEST_F(AudioTest, AMissingOrDamagedClipIsAnErrorThatNamesIt) {
    using testing::HasSubstr;
    EXPECT_THAT([] { FromJson<AudioClip>("Sounds/Absent", JsonReader::Mode::Asset); },
                testing::ThrowsMessage<JsonError>(HasSubstr("Sounds/Absent")));
    mAssets.Write("Cut.wav", mAssets.Read("Ramp.wav").substr(0, 1000));
    EXPECT_THAT([] { AudioClip("Cut").Preload(); }, testing::ThrowsMessage<AssetError>(HasSubstr("Cut.wav")));
}

}  // namespace
