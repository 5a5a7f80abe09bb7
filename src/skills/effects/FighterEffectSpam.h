#pragma once

#include "platform/Scene.h"

class AudioHandle;

struct FighterEffectItem {
    Prefab prefab;
    Vec3 offset;
};
BOOST_DESCRIBE_STRUCT(FighterEffectItem, (), (prefab, offset))

/// Creates one fighter's effect and skill objects. Most are authored at the size of a skeleton, and come out
/// `GlobalInfo::CharacterScale` times as large. Nothing is pooled: an object destroys itself, or its receiver does.
class FighterEffectSpam final : public Component {
public:
    Handle<AudioHandle> audioHandle;

    Prefab ghostPrefab;
    /// Around a fighter who charges, and under one who does so on the ground; and the burst of a transformation.
    FighterEffectItem auraPrefab, auraPrefab2, chargeKiGround1Prefab, chargeKiGround2Prefab, tranformAuraPrefab;
    FighterEffectItem superAuraFx;
    FighterEffectItem jumpFXPrefab, moveFXPrefab, smokeFXPrefab, dashForwardFXPrefab, dashBackFXPrefab, groundSmash,
        blockFxPrefab, wallHitFX;

    bool isSuperForm = false;

    void Init();
    /// Loads a template ahead of its first use.
    static void AddNewPrefab(const Prefab& prefab) { prefab.Preload(); }

    /// At the template's own position, for the caller to place and aim. What has a `ChargeColorControl` takes the
    /// fighter's KI colours.
    Handle<SceneObject> SpawnPrefab(const Prefab& prefab) const;
    /// The same at a point. Nothing, and null, for a template that is not set.
    Handle<SceneObject> SpawnPrefabAt(const Prefab& prefab, Vec3 point) const;
    /// These three put up with objects that are gone already. A despawned object does nothing more, even in this frame.
    static void DespawnPrefab(Handle<SceneObject> object);
    static void Despawn(Handle<SceneObject> object, float delay);
    static void DespawnPrefabs(std::span<const Handle<SceneObject>> objects);

    /// An offset in the body's own frame, which is mirrored with it; and a plain offset from the body.
    Vec3 CalculatorSpawnPosition(Vec3 offset) const { return _trans->TransformPoint(offset); }
    Vec3 CalculatorSpawnPosition2(Vec3 offset) const { return _trans->Position() + offset; }

    /// The sounds and the aura of charging. Gives the aura, which goes when this is called with `show` false.
    Handle<SceneObject> ShowAura(bool show, bool onGround = false, Color first = {}, Color second = {});
    /// The burst ends by itself.
    void ShowAuraTranform(bool show, Color color = {});
    void ActiveSuperAuraFX();
    void ShowDash(bool show, bool forward);
    /// Null for a fighter without smoke.
    Handle<SceneObject> SpawnSmokeFX() const;
    void SpawnGroundSmashFX() const;
    void SpawnBlockFX(Vec3 point) const;
    /// At most one in half a second.
    void SpawnWallHitFX(Vec3 point, Vec2 direction);
    void SpawnJumpFX() const;
    Handle<SceneObject> SpawnMoveFX(bool mirror) const;

private:
    Handle<SceneObject> SpawnUnscaled(const FighterEffectItem& item) const;
    Handle<SceneObject> AttachToBody(const FighterEffectItem& item, Color first = {}, Color second = {}) const;
    void RemoveAttached();

    /// The fighter's body.
    Handle<SceneObject> _trans;
    /// The auras and dash effects that are showing.
    std::vector<Handle<SceneObject>> objectSpawn;
    double mLastSpawnWallFX = -1;
};
BOOST_DESCRIBE_STRUCT(FighterEffectSpam, (),
                      (ghostPrefab, auraPrefab, auraPrefab2, chargeKiGround1Prefab, chargeKiGround2Prefab,
                       tranformAuraPrefab, superAuraFx, jumpFXPrefab, moveFXPrefab, smokeFXPrefab, dashForwardFXPrefab,
                       dashBackFXPrefab, groundSmash, blockFxPrefab, wallHitFX))
