/*
 * Pairs each kind of fighter sound with the clip and the playback settings that belong to it.
 */
#pragma once

#include "platform/audio/AudioClip.h"

/// A fighter's sounds.
BOOST_DEFINE_ENUM_CLASS(SoundIndex, None, TELEPORT, KI_CHARGE_START, KI_CHARGE_LOOP, JUMP, ATK_1, ATK_2, ATK_3, HIT_1,
                        HIT_2, HIT_3, HIT_4, HIT_5, NORMAL_SKILL, FINAL_SKILL_CHARGE, FINAL_SKILL_LAUNCH, TRANSFORM,
                        COUNTER, GROUND_SMASH, DASH, HIT_START_SKILL, HIT_SKILL, HIT_SKILL_FINAL)

struct SoundData {
    // `None` is 0 here, as the first enumerator, and the real sounds start at 1.
    SoundIndex soundIndex = SoundIndex::None;
    AudioClip clip;
    float volume = 0.7f;
    float pitch = 1;
    bool isLoop = false;
};
BOOST_DESCRIBE_STRUCT(SoundData, (), (soundIndex, clip, volume, pitch, isLoop))
