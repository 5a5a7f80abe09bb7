#pragma once

#include "foundation/audio/SoundData.h"
#include "platform/scene/Prefab.h"

BOOST_DEFINE_ENUM_CLASS(HitDataIndexName, NONE, ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, ATK_COMBO_4, NORMAL_MOVE,
                        ULTIMATE_MOVE_0, SUPER_ATK_1, SUPER_ATK_2, SUPER_ATK_PUSH, DASH_ATK, COUNTER, COUNTER_ATK,
                        ULTIMATE_MOVE_1, ULTIMATE_MOVE_LOSE)

/// `Hard` knocks back. `Broken` goes through guards and counter stances, with the light reaction.
BOOST_DEFINE_ENUM_CLASS(HitType, Normal, Hard, Broken)

/// `None` shakes neither the camera nor the device.
BOOST_DEFINE_ENUM_CLASS(HitDirection, Horizontal, Vertical, None)

/// What one blow does to whoever it lands on.
struct HitData {
    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    /// The damage before multipliers.
    int dame = 0;
    Prefab hitFx;
    SoundIndex hitSound = SoundIndex::None;
    /// A speed; x points away from the attacker.
    Vec2 pushVector{0};
    /// The share of the push that is lost each second.
    float friction = 0;
    float stunTime = 0;
    float moveTime = 0;
    bool canCounter = false;
    bool canBreakBlock = false;
    bool showSlowMotion = false;
};
BOOST_DESCRIBE_STRUCT(HitData, (),
                      (index, hitType, hitDirection, dame, hitFx, hitSound, pushVector, friction, stunTime, moveTime,
                       canCounter, canBreakBlock, showSlowMotion))
