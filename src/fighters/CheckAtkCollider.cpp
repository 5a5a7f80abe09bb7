/*
 * Turns one activation of the melee box into at most one hit report to the owning fighter, and
 * links hit areas to their fighters.
 */
#include "fighters/CheckAtkCollider.h"

#include "fighters/BaseCharacter.h"

REGISTER_COMPONENT(CheckAtkCollider)
REGISTER_COMPONENT(HitboxArea)

Vec2 CheckAtkCollider::TruncateHit(Vec2 attacker, const Physics::Hit& hit) {
    constexpr float MARGIN = 0.01f;
    const float centre = hit.Collider->Bounds().Centre().x;
    // With the attacker at x 0, a collider centred at 3 and a contact at 3.5, the result is 2.99.
    return {attacker.x > centre ? std::max(hit.Point.x, centre + MARGIN) : std::min(hit.Point.x, centre - MARGIN),
            hit.Point.y};
}

void CheckAtkCollider::OnFrame() {
    const BoxCollider& box = *Object().Get<BoxCollider>();
    const Vec2 centre = box.Bounds().Centre();
    const auto hit = Physics::BoxCast(centre, box.Size, Object().Angle(), {}, 0, opMask);
    Object().SetActive(false);
    if (hit) Object().GetInParents<BaseCharacter>()->hitOpponent({TruncateHit(centre, *hit), 0});
}

void HitboxArea::OnWake() {
    parent = Object().GetInParents<BaseCharacter>();
}
