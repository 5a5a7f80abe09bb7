/*
 * Turns animation names into integer hashes at compile time, so that fighters' code can name an
 * animation by a constant instead of a string. Several constants are aliases or share an entry, so
 * a hash alone does not tell which use was meant.
 */
#pragma once

#include <array>

#include "platform/Math.h"

/// The animations that every fighter's skeleton has, by the hashes of their names.
namespace AnimationIndex {

constexpr int IDLE = HashName("idle");
// INTRO, PREPARE and TRANSFORM hold the same hash as IDLE. Giving one of them a clip of its own
// means replacing the alias with its own HashName.
constexpr int INTRO = IDLE;
constexpr int PREPARE = IDLE;
constexpr int TRANSFORM = IDLE;
constexpr int BLOCK = HashName("guard");
constexpr int COUNTER = HashName("counter");
constexpr int COUNTER_PREPARE = HashName("counter_prepare");
constexpr int CHARGE = HashName("charge");
constexpr int MOVE_FORWARD = HashName("run");
constexpr int MOVE_BACK = HashName("run_back");
constexpr int JUMP_FEMALE = HashName("jump_female");
constexpr int JUMP_MALE = HashName("jump_male");
constexpr int JUMP_UP = HashName("jump_up");
constexpr int JUMP_DOWN = HashName("jump_down");
constexpr int ATK_COMBO_0 = HashName("basic_attack_01");
constexpr int ATK_COMBO_1 = HashName("basic_attack_02");
constexpr int ATK_COMBO_2 = HashName("basic_attack_03");
constexpr int ATK_COMBO_3 = HashName("basic_attack_04");
constexpr int SUPER_ATK = HashName("basic_attack_05");
constexpr int SUPER_ATK_DASH = HashName("super_atk_run");
constexpr int NORMAL_SKILL_0 = HashName("basic_attack_throw_01");
constexpr int NORMAL_SKILL_1 = HashName("basic_attack_throw_02");
constexpr int NORMAL_SKILL_2 = HashName("basic_attack_throw_03");
constexpr int NORMAL_SKILL_3 = HashName("basic_attack_throw_04");
constexpr int NORMAL_SKILL_4 = HashName("basic_attack_throw_05");
// The array takes its size from its entries, four here, so a picker that uses size() follows when
// one is added.
inline constexpr std::array HIT_NORMAL_0 = {HashName("hit_01"), HashName("hit_02"), HashName("hit_03"),
                                            HashName("hit_04")};
constexpr int DEAD = HashName("die");
// DEAD is also the second hard reaction, so seeing that clip does not prove that a fighter died.
inline constexpr std::array HIT_HARD = {HashName("hit_knock"), DEAD};
constexpr int TELEPORT_HIDE = HashName("teleport_in");
constexpr int TELEPORT_PAIN = HashName("skill_ultimate_pain_phase_01");
constexpr int TELEPORT_SHOW = HashName("teleport_out");
constexpr int TELEPORT_ATK_FORWARD = ATK_COMBO_0;
constexpr int TELEPORT_ATK_BACK = ATK_COMBO_1;

}  // namespace AnimationIndex
