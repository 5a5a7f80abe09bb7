/*
 * Camera effects and object spawning shared by fighter states; nothing is kept here between calls.
 */
#include "fighters/states/StateSupport.h"

#include "battle/BattleCamera.h"
#include "foundation/data/GlobalInfo.h"
#include "skills/effects/FighterEffectSpam.h"

void JoltCamera() {
    constexpr float AMOUNT = 0.7f, SECONDS = 0.3f;
    BattleCamera::I().Shake(AMOUNT, SECONDS);
}

bool RollSlowMotion() {
    return Random::Int(0, 100) < GlobalInfo::SlowFXChance;
}

void DramatiseInSlowMotion(float seconds, bool cutToCloseUp) {
    constexpr float DARKNESS = 0.5f, FADE_SECONDS = 0.3f;
    BattleCamera::I().StartSlowMotionFX(seconds, cutToCloseUp);
    // Takes the same duration as the slow motion above, so darkness and slowdown are requested for
    // one span.
    BattleCamera::I().BlackEffect(DARKNESS, seconds, FADE_SECONDS);
}

Handle<SceneObject> SpawnFrom(const BaseCharacter& fighter, const Prefab& prefab, Vec3 offset, Vec2 direction) {
    const Handle<SceneObject> object =
        fighter.effectSpam->SpawnPrefabAt(prefab, fighter.CalculatorSpawnPosition(offset));
    // Without an object there is nothing to aim, and the null goes back to the caller.
    if (object) object->SetRight(direction);
    return object;
}
