/*
 * Implements what skills share: their start, the check for a lost owner, and the path from a
 * physics query to a landed hit. A query's hits go through Sort, which drops the skill's own
 * colliders and classifies the rest with Contact::Of. Resolve then walks the contacts and hands
 * fighters and plain colliders to the skill's callback, which can land a blow with Strike. Nearly
 * all of it reads the owner, so StartSkill or ForceOwner has to come first.
 */
#include "skills/BaseSkill.h"

#include "battle/BattleCamera.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CheckAtkCollider.h"
#include "foundation/audio/AudioHandle.h"
#include "platform/Render.h"
#include "platform/Tween.h"
#include "skills/effects/FighterEffectSpam.h"

// The tag alone is not enough: a tagged object without a skill falls through to the later cases. A
// fighter is recognised by its HitboxArea, whose parent becomes the victim.
Contact Contact::Of(const Physics::Hit& hit) {
    const SceneObject& object = hit.Collider->Object();
    const Handle<BaseSkill> skill = object.Get<BaseSkill>();
    if (skill && object.Tag == "KI_BLAST") return {Blast, hit, skill};
    if (skill && object.Tag == "KI_BEAM") return {Beam, hit, skill};
    if (const auto area = object.Get<HitboxArea>()) return {Fighter, hit, nullptr, area->parent};
    return {Other, hit};
}

void BaseSkill::ForceOwner(BaseCharacter& caster) {
    owner = &caster;
    mHadOwner = true;
}

void BaseSkill::StartSkill(BaseCharacter& caster) {
    ForceOwner(caster);
    // The skill's own layer is added to the opponents' mask so that the checks also find other
    // skills on that layer, which blast and beam clashes need.
    targetMask = LayerMask::Of(Object().Layer) | caster.opMask;
    TakeRecords(HitDataIndexName::ULTIMATE_MOVE_1, HitDataIndexName::ULTIMATE_MOVE_0);
    mIsStarted = true;
}

void BaseSkill::OnFrame() {
    // The flag tells a skill whose owner has vanished from one that was never given an owner; the
    // latter just stays idle.
    if (mHadOwner && !owner) {
        Tween::StopAll(Object());
        FighterEffectSpam::DespawnPrefab(&Object());
    } else if (mIsStarted && Time::Delta() > 0) {
        Step();
    }
}

BaseCharacter& BaseSkill::Opponent() const {
    return owner->Opponent();
}

void BaseSkill::TakeRecords(HitDataIndexName normal, HitDataIndexName hard) {
    hitNormal = owner->GetHitData(normal);
    hitData = owner->GetHitData(hard);
}

Vec3 BaseSkill::AimAtOpponent(Vec3 offset, bool inBothAxes) const {
    // For an opponent 3 to the right and 4 above, this gives (0.6, 0.8, 0) in both axes and (1, 0,
    // 0) when level. Depth is always dropped.
    return Normalized((Opponent().Position() + offset - Position()) * Vec3(1, inBothAxes ? 1 : 0, 0));
}

bool BaseSkill::IsOffScreen() const {
    const BattleCamera& camera = BattleCamera::I();
    const float centre = camera.Object().Position().x;
    const Rect bounds = Object().Get<Collider>()->Bounds();
    // GetRight and GetLeft are offsets from the camera's centre. With the centre at 2 and GetRight
    // at 5, a box starting at x = 7.5 is out, while one starting at 6.5 still counts as visible.
    return bounds.Min.x > centre + camera.GetRight() || bounds.Max.x < centre + camera.GetLeft();
}

void BaseSkill::SetParticleSpeed(float speed) const {
    // A speed of 1 leaves the emitters as they are; it does not write 1 to them.
    if (speed == 1) return;
    for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->SimulationSpeed = speed;
}

BaseSkill::Contacts BaseSkill::Sort(const std::vector<Physics::Hit>& hits) const {
    Contacts contacts;
    for (const Physics::Hit& hit : hits) {
        // Colliders on child objects of the skill count as its own and are left out too.
        if (!hit.Collider->Object().IsWithin(Object())) contacts.push_back(Contact::Of(hit));
    }
    return contacts;
}

BaseSkill::Contacts BaseSkill::TouchingBox(Vec2 centre, Vec2 size, float degrees) const {
    return Sort(Physics::BoxCastAll(centre, size, degrees, {}, 0, targetMask));
}

BaseSkill::Contacts BaseSkill::TouchingCircle(Vec2 centre, float radius) const {
    return Sort(Physics::CircleCastAll(centre, radius, {1, 0}, 1, targetMask));
}

BaseSkill::Contacts BaseSkill::Touching() const {
    const Rect bounds = Object().Get<Collider>()->Bounds();
    return TouchingBox(bounds.Centre(), bounds.Size(), Object().Angle());
}

std::optional<Contact> BaseSkill::Resolve(const Contacts& contacts,
                                          const std::function<void(const Contact&)>& touch) const {
    // The order of the contacts matters. With a blast, a fighter, a beam and a second fighter, the
    // blast is cancelled and the first fighter touched, but the second is never reached.
    for (const Contact& contact : contacts) {
        if (contact.What == Contact::Beam) {
            ReportEnd();
            return contact;
        }
        if (contact.What == Contact::Blast) {
            contact.Skill->GetDestroy();
        } else {
            touch(contact);
        }
    }
    return std::nullopt;
}

void BaseSkill::Hit(BaseCharacter& victim, const HitData* record, Vec3 point, Tremor tremor) const {
    if (!record) return;
    victim.OnGetHit(*record, point);
    // The state is read after OnGetHit, so a change of state caused by this very hit already
    // decides which sound is played.
    owner->audioHandle->PlaySound(victim.stateID() == StateID::BlockStateID ? SoundIndex::HIT_3 : record->hitSound);
    if (tremor.Seconds > 0) BattleCamera::I().Shake(tremor.Amount, tremor.Seconds);
}

void BaseSkill::ShowHitEffect(const HitData* record, Vec3 point) const {
    if (record) owner->effectSpam->SpawnPrefabAt(record->hitFx, point);
}

void BaseSkill::Strike(const Contact& contact, const HitData* record, Tremor tremor) const {
    if (!contact.Victim) return;
    Hit(*contact.Victim, record, contact.Point(), tremor);
    ShowHitEffect(record, contact.Point());
}

Handle<BaseSkill> BaseSkill::Launch(const Prefab& prefab, Vec3 point, Vec2 direction) const {
    const Handle<SceneObject> object = owner->effectSpam->SpawnPrefabAt(prefab, point);
    // The object is aimed before it is started, so that a StartSkill override can already rely on
    // its direction. The prefab must carry a BaseSkill.
    object->SetRight(direction);
    const Handle<BaseSkill> skill = object->Get<BaseSkill>();
    skill->StartSkill(*owner);
    return skill;
}

void BaseSkill::Report(SuperSkillReloadParam report) const {
    if (Object().IsActive()) owner->currentState->ReloadState(report);
}

bool Grind::TakeSmallHit(const BaseCharacter* victim, int limit, float interval) {
    Tally& tally = mVictims[victim];
    // A refused hit leaves the tally unchanged, so the wait runs from the last counted hit. With
    // an interval of 0.15, after a hit at 10.00 one at 10.10 is refused and one at 10.20 counts.
    if (tally.Hits >= limit || Time::Now() - tally.LastHitTime <= interval + Time::TOLERANCE) return false;
    tally = {tally.Hits + 1, Time::Now()};
    return true;
}
