#pragma once

#include "fighters/HitData.h"
#include "foundation/data/GameConfig.h"

// Times are seconds from the beginning of a state, and speeds are units a second. An offset's x points the way that
// the fighter faces.

/// A skill object that is spawned at a set time.
struct Projectile {
    Prefab prefab;
    float timeCreate = 0;
    Vec3 offset{0};
    /// If false, the state that spawned the object removes it when it ends.
    bool isAutoDestroy = false;
    float startDelay = 0;
};
BOOST_DESCRIBE_STRUCT(Projectile, (), (prefab, timeCreate, offset, isAutoDestroy, startDelay))

/// An effect without a skill that is spawned at a set time.
struct ParticleEffect {
    Prefab prefab;
    float timeCreate = 0;
    Vec3 offset{0};
    bool isAutoDestroy = false;
};
BOOST_DESCRIBE_STRUCT(ParticleEffect, (), (prefab, timeCreate, offset, isAutoDestroy))

struct CommonParticleEffect {
    Prefab prefab;
    Vec3 offset{0};
};
BOOST_DESCRIBE_STRUCT(CommonParticleEffect, (), (prefab, offset))

/// One step of the combo.
struct AtkStateData {
    float spdMax = 0;
    SoundIndex atkSound = SoundIndex::None;
    /// The speed that is lost each second.
    float friction = 0;
    float moveTime = 0;
    float endTime = 0;
    /// From when the next input is taken.
    float changeTime = 0;
};
BOOST_DESCRIBE_STRUCT(AtkStateData, (), (spdMax, atkSound, friction, moveTime, endTime, changeTime))

struct ChargeEnergyData {
    /// KI a second.
    float recoverySpd = 0;
    float waitTime = 0;
    /// Takes the place of `waitTime` after a transformation.
    float tranformTime = 0;
};
BOOST_DESCRIBE_STRUCT(ChargeEnergyData, (), (recoverySpd, waitTime, tranformTime))

struct CounterStateData {
    float spd = 0;
    float moveTime = 0;
    float friction = 0;
    /// The length of the stance.
    float endTime = 0;
    /// The length of the strike.
    float counterTime = 0;
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;
};
BOOST_DESCRIBE_STRUCT(CounterStateData, (), (spd, moveTime, friction, endTime, counterTime, projectile, particleFx))

struct TeleportStateData {
    float waitTime = 0;
    float changeTime = 0;
    float endTime = 0;
    float kiCost = 0;
};
BOOST_DESCRIBE_STRUCT(TeleportStateData, (), (waitTime, changeTime, endTime, kiCost))

struct DashStateData {
    float endTime = 0;
    float speed = 0;
};
BOOST_DESCRIBE_STRUCT(DashStateData, (), (endTime, speed))

struct GuardStateData {
    Prefab hitPrefab;
};
BOOST_DESCRIBE_STRUCT(GuardStateData, (), (hitPrefab))

/// The ki blast. Its animation, not `timeCreate`, decides when the projectile leaves the hand.
struct NormalMoveData {
    Projectile projectile;
    ParticleEffect particleFx;
    float endTime = 0;
    float kiCost = 0;
};
BOOST_DESCRIBE_STRUCT(NormalMoveData, (), (projectile, particleFx, endTime, kiCost))

/// The strong attack.
struct SuperMoveData {
    std::vector<Projectile> Projectiles;
    std::vector<ParticleEffect> PrepareFx;
    float EndTime = 0;
};
BOOST_DESCRIBE_STRUCT(SuperMoveData, (), (Projectiles, PrepareFx, EndTime))

struct UltimateMoveData {
    enum class UltimateSKillType {
        /// The projectiles are placed from the fighter.
        Kameha,
        /// The first projectile appears with the first of `prepareFx`, and is started later.
        Genki,
        /// The projectiles are placed at the opponent.
        Trap,
    };
    BOOST_DESCRIBE_NESTED_ENUM(UltimateSKillType, Kameha, Genki, Trap)

    UltimateSKillType SkillType = UltimateSKillType::Kameha;
    std::string SkillAnimation = "ultimate_skill_start";
    std::vector<Projectile> projectiles;
    std::vector<ParticleEffect> prepareFx;
    std::vector<ParticleEffect> auraFx;
    float endTime = 0;
    float chargeEnergyTime = 0;
    float pushSpeed = 0;
    /// Also the price of calling this fighter as an assist.
    float kiCost = 0;
};
BOOST_DESCRIBE_STRUCT(UltimateMoveData, (),
                      (SkillType, SkillAnimation, projectiles, prepareFx, auraFx, endTime, chargeEnergyTime, pushSpeed,
                       kiCost))

/// A fighter at one power level: the data asset "CharacterInfo/<name>".
struct CharacterInfo {
    std::string fighterName;
    bool isFemale = false;
    bool isWeaponts = false;
    /// The resource path of the skeleton's template.
    std::string animatorController;
    /// Each is "<skin>/<slot>/<attachment>".
    std::vector<std::string> attachmentConfigs;
    int maxHP = 0;
    int def = 0;
    float maxKI = 0;
    Vec2 moveSpd{0};
    Color kiColor, kiColor2, ghostColor;
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::array<AtkStateData, GameConfig::MAX_ATK_COMBO> atkData;
    CounterStateData counterStateData;
    TeleportStateData teleportStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;
    /// The figure that the menus show as the fighter's damage.
    int TotalDamage = 0;
    std::array<std::string, GameConfig::MAX_ATK_COMBO> ComboAtkAnim;
};
BOOST_DESCRIBE_STRUCT(CharacterInfo, (),
                      (fighterName, isFemale, isWeaponts, animatorController, attachmentConfigs, maxHP, def, maxKI,
                       moveSpd, kiColor, kiColor2, ghostColor, normalMoveData, ultimateMoveData, superMoveData,
                       chargeEnergyData, atkData, counterStateData, teleportStateData, dashStateData, hitDataList,
                       soundData, TotalDamage, ComboAtkAnim))
