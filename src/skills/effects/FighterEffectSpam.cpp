/*
 * Creates effect objects for a fighter, either loose in the world or as children of its body. Init
 * has to run first, since it fetches the sounds and the body that the other methods use. The loose
 * ones mostly go through SpawnPrefabAt, which enlarges and dyes them, while SpawnUnscaled does
 * neither. Auras and dash effects are children made by AttachToBody and share the list
 * objectSpawn, which RemoveAttached clears as a whole.
 */
#include "skills/effects/FighterEffectSpam.h"

#include "fighters/BaseCharacter.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/data/GlobalInfo.h"
#include "skills/effects/ChargeColorControl.h"

REGISTER_COMPONENT(FighterEffectSpam)

namespace {

constexpr double WALL_HIT_INTERVAL = 0.5;

void Enlarge(SceneObject& object) {
    object.SetLocalScale(object.LocalScale() * GlobalInfo::CharacterScale);
}

void Mirror(SceneObject& object) {
    object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
}

}  // namespace

void FighterEffectSpam::Init() {
    audioHandle = Object().Get<AudioHandle>();
    // The body must be the first child of this object.
    _trans = Object().Child(0);
}

Handle<SceneObject> FighterEffectSpam::SpawnPrefab(const Prefab& prefab) const {
    // The template must be set here; SpawnPrefabAt makes that check for its callers.
    const Handle<SceneObject> object = prefab.Instantiate();
    Enlarge(*object);
    const CharacterInfo& level = Object().Get<BaseCharacter>()->currentPowerData();
    ChargeColorControl::SetAllBelow(*object, level.kiColor, level.kiColor2);
    return object;
}

Handle<SceneObject> FighterEffectSpam::SpawnPrefabAt(const Prefab& prefab, Vec3 point) const {
    if (!prefab) return nullptr;
    const Handle<SceneObject> object = SpawnPrefab(prefab);
    object->SetPosition(point);
    return object;
}

void FighterEffectSpam::DespawnPrefab(Handle<SceneObject> object) {
    // Switched off first, so that the object is still at once, whenever the destruction itself
    // takes place.
    if (object) object->SetActive(false);
    Destroy(object);
}

void FighterEffectSpam::Despawn(Handle<SceneObject> object, float delay) {
    if (object) object->DestroyAfter(delay);
}

void FighterEffectSpam::DespawnPrefabs(std::span<const Handle<SceneObject>> objects) {
    for (const Handle<SceneObject>& object : objects) DespawnPrefab(object);
}

Handle<SceneObject> FighterEffectSpam::SpawnUnscaled(const FighterEffectItem& item) const {
    if (!item.prefab) return nullptr;
    const Handle<SceneObject> object = item.prefab.Instantiate();
    object->SetPosition(CalculatorSpawnPosition(item.offset));
    return object;
}

// As a child the effect follows the body and turns with it, so the offset is set as a local
// position.
Handle<SceneObject> FighterEffectSpam::AttachToBody(const FighterEffectItem& item, Color first, Color second) const {
    if (!item.prefab) return nullptr;
    const Handle<SceneObject> object = item.prefab.Instantiate(_trans);
    Enlarge(*object);
    object->SetLocalPosition(item.offset);
    ChargeColorControl::SetAllBelow(*object, first, second);
    return object;
}

void FighterEffectSpam::RemoveAttached() {
    // The list is empty before the first object goes. The old one is a temporary that lives until
    // the call returns, so the span over it stays valid.
    DespawnPrefabs(std::exchange(objectSpawn, {}));
}

Handle<SceneObject> FighterEffectSpam::ShowAura(bool show, bool onGround, Color first, Color second) {
    if (!show) {
        audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        RemoveAttached();
        return nullptr;
    }

    audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
    audioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    const auto attach = [&](const FighterEffectItem& item) {
        // A template that is not set adds a null to the list, which DespawnPrefab puts up with.
        return objectSpawn.emplace_back(AttachToBody(item, first, second));
    };
    if (onGround) {
        attach(chargeKiGround1Prefab);
        attach(chargeKiGround2Prefab);
    }
    attach(auraPrefab2);
    // Attached last because its handle is the one to give back.
    return attach(auraPrefab);
}

void FighterEffectSpam::ShowAuraTranform(bool show, Color color) {
    // Not entered in objectSpawn, so the end of a charge or a dash does not cut the burst short.
    if (show) AttachToBody(tranformAuraPrefab, color, Color::White());
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    isSuperForm = true;
    const CharacterInfo& level = Object().Get<BaseCharacter>()->currentPowerData();
    AttachToBody(superAuraFx, level.kiColor, level.kiColor2);
}

void FighterEffectSpam::ShowDash(bool show, bool forward) {
    // This also takes away an aura that is showing, as both are in the same list.
    if (!show) return RemoveAttached();
    objectSpawn.push_back(AttachToBody(forward ? dashForwardFXPrefab : dashBackFXPrefab));
}

Handle<SceneObject> FighterEffectSpam::SpawnSmokeFX() const {
    return SpawnUnscaled(smokeFXPrefab);
}

void FighterEffectSpam::SpawnGroundSmashFX() const {
    SpawnPrefabAt(groundSmash.prefab, CalculatorSpawnPosition(groundSmash.offset));
}

void FighterEffectSpam::SpawnBlockFX(Vec3 point) const {
    SpawnPrefabAt(blockFxPrefab.prefab, point);
}

void FighterEffectSpam::SpawnWallHitFX(Vec3 point, Vec2 direction) {
    // Despite its name the field holds the time from which the next effect is allowed. A hit at
    // 10.0 sets it to 10.5, so one at 10.3 is dropped.
    if (mLastSpawnWallFX > Time::Now() + Time::TOLERANCE) return;
    mLastSpawnWallFX = Time::Now() + WALL_HIT_INTERVAL;
    const bool isMirrored = direction.x >= 0;
    // The offset is turned over along with the picture. An offset of 0.5 in x from a point at x =
    // 10 gives 9.5 when mirrored, and 10.5 otherwise. A direction with x = 0 counts as mirrored.
    const auto effect = SpawnPrefabAt(wallHitFX.prefab, point + wallHitFX.offset * Vec3(isMirrored ? -1 : 1, 1, 1));
    if (effect && isMirrored) Mirror(*effect);
}

void FighterEffectSpam::SpawnJumpFX() const {
    audioHandle->PlaySound(SoundIndex::JUMP);
    SpawnUnscaled(jumpFXPrefab);
}

Handle<SceneObject> FighterEffectSpam::SpawnMoveFX(bool mirror) const {
    // Placed in the body's frame like the jump and the smoke, but enlarged and dyed, which those
    // are not.
    const auto effect = SpawnPrefabAt(moveFXPrefab.prefab, CalculatorSpawnPosition(moveFXPrefab.offset));
    if (effect && mirror) Mirror(*effect);
    return effect;
}
