#pragma once

#include "fighters/HitData.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

class BaseCharacter;

/// The melee hitbox. Each time its object is activated it makes one cast, reports a contact to its fighter, and
/// deactivates the object again.
class CheckAtkCollider final : public Behaviour {
public:
    LayerMask opMask;

    /// The contact point, kept on the attacker's side of the struck collider's centre.
    static Vec2 TruncateHit(Vec2 attacker, const Physics::Hit& hit);

private:
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(CheckAtkCollider, (), (opMask))

/// Marks a collider as a fighter's, for the skills that touch it.
class HitboxArea final : public Component {
public:
    Handle<BaseCharacter> parent;

private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(HitboxArea, (), ())

/// Lets something on a fighter's skeleton arm the melee hitbox with a key of its own choosing.
class RedirectHitDataIndex final : public Component {
public:
    void Init(std::function<void(HitDataIndexName)> callback) { mCallback = std::move(callback); }
    void SetHitDataIndex(HitDataIndexName key) const { mCallback(key); }

private:
    std::function<void(HitDataIndexName)> mCallback;
};
