#include "platform/Assets.h"
#include "platform/Audio.h"
#include "support/BattleFixture.h"

namespace {

using BattleMix = BattleFixture;

TEST_F(BattleMix, AWholeBattleIsNeverSilentAndNeverClips) {
    constexpr int FRAMES_PER_STRETCH = 30;
    constexpr double LONGEST_FIGHT = 600, AUDIBLE = 0.01;
    // The limiter holds a mix that is too loud at about full scale.
    constexpr float LIMITED = 0.99f;

    Assets::Override(GameConfig::PLAYER_PREFAB_PATH, R"({"extends": "Characters/Fighter",
        "components": {"NpcControl": {"opMask": ["NPC"]}, "AIControl": {}}})");
    Audio::Open(Audio::Output::Loopback);
    Boot(SEASONED_PLAYER);
    EnterFight({.Difficulty = GameDifficult::HARD});
    // The sounds of the way here have been waiting to be pulled, and would all be heard at once.
    Audio::Pull(3);

    float peak = 0;
    double quietest = 1, loudest = 0;
    const double start = Time::Now();
    while (IsFightOn()) {
        ASSERT_LT(Time::Now() - start, LONGEST_FIGHT);
        double energy = 0, samples = 0;
        for (int frame = 0; frame < FRAMES_PER_STRETCH; ++frame) {
            StepFrames();
            for (const Vec2& sample : Audio::Pull(Time::FIXED_STEP)) {
                for (const float level : {sample.x, sample.y}) {
                    peak = std::max(peak, std::abs(level));
                    energy += level * level;
                    ++samples;
                }
            }
        }
        const double level = std::sqrt(energy / samples);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }

    fmt::print("{:.0f} seconds: peak {:.3f}, stretches from {:.3f} to {:.3f}\n", Time::Now() - start, peak, quietest,
               loudest);
    EXPECT_GT(quietest, AUDIBLE);
    EXPECT_LT(peak, LIMITED);
}

}  // namespace
