#pragma once

#include "fighters/CharacterInfo.h"
#include "fighters/states/BasicState.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

class BaseCharacter;
class BaseSkill;

/// How hard and how long the camera shakes.
struct Tremor {
    float Amount = 0;
    float Seconds = 0;
};

constexpr Tremor NO_TREMOR{}, SMALL_TREMOR{1, 0.3f}, BIG_TREMOR{1.5f, 0.5f};

/// Something that a skill's hit check has touched.
struct Contact {
    enum Kind { Blast, Beam, Fighter, Other };

    Kind What = Other;
    Physics::Hit Hit;
    /// The skill of a blast or a beam; the fighter whose hurt box it is.
    Handle<BaseSkill> Skill;
    Handle<BaseCharacter> Victim;

    static Contact Of(const Physics::Hit& hit);
    Vec3 Point() const { return {Hit.Point, 0}; }
};

/// The root of every skill object, and the hit protocol that skills share. Its creator places and aims the object and
/// then calls `StartSkill` once; until then it does nothing. A skill whose owner is gone removes itself.
class BaseSkill : public Behaviour {
public:
    /// What the hit checks look at: the other side's fighters, and all skills.
    LayerMask targetMask;
    Handle<BaseCharacter> owner;

    bool IsStarted() const { return mIsStarted; }
    /// Lets a skill whose start is delayed know its owner meanwhile.
    void ForceOwner(BaseCharacter& caster);

    virtual void StartSkill(BaseCharacter& caster);
    /// Chooses other records of the owner's for the small hits and the big one, if the skill allows that.
    virtual void SetHitDataIndex(HitDataIndexName /*normal*/, HitDataIndexName /*hard*/) {}
    /// In a beam clash: a tap of the owner's, and the other beam's speed.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    virtual void OppenentPushSpeed(float /*speed*/) {}
    virtual bool CanHitOppenent() const { return false; }
    /// Whether a beam clash is still on its way to an outcome, for which the owner's ultimate waits.
    virtual bool IsClashUndecided() const { return false; }
    /// Another skill has cancelled this one.
    virtual void GetDestroy() {}

protected:
    using Contacts = std::vector<Contact>;

    void OnEnable() override { mIsStarted = false; }
    /// Each frame from the start on.
    virtual void Step() {}

    Vec3 Position() const { return Object().Position(); }
    BaseCharacter& Opponent() const;
    void TakeRecords(HitDataIndexName normal, HitDataIndexName hard);
    void Advance(Vec3 direction, float speed) const { Object().Translate(direction * speed * Time::Delta()); }
    /// The direction to the opponent's position plus `offset`, in the plane, or level.
    Vec3 AimAtOpponent(Vec3 offset, bool inBothAxes = true) const;
    /// Whether the skill's collider has wholly left the screen to one side.
    bool IsOffScreen() const;
    void SetParticleSpeed(float speed) const;

    // Hit checks. They give everything that is touched but the skill itself.

    Contacts Sort(const std::vector<Physics::Hit>& hits) const;
    Contacts TouchingBox(Vec2 centre, Vec2 size, float degrees) const;
    Contacts TouchingCircle(Vec2 centre, float radius) const;
    /// The box around the collider on the skill's own object.
    Contacts Touching() const;
    /// The usual way through a check: cancels blasts, and hands fighters and plain colliders to `touch`. At a beam it
    /// reports the end, stops, and gives that contact.
    std::optional<Contact> Resolve(const Contacts& contacts, const std::function<void(const Contact&)>& touch) const;

    // A record that the owner lacks is null, and lands no hit.

    /// The hit with its sound and a shake, but no effect.
    void Hit(BaseCharacter& victim, const HitData* record, Vec3 point, Tremor tremor = NO_TREMOR) const;
    void ShowHitEffect(const HitData* record, Vec3 point) const;
    /// Both at the contact's point; nothing unless it is a fighter.
    void Strike(const Contact& contact, const HitData* record, Tremor tremor = NO_TREMOR) const;
    /// Creates a further skill of the owner's at a point, aims it and starts it.
    Handle<BaseSkill> Launch(const Prefab& prefab, Vec3 point, Vec2 direction = {}) const;

    /// Tells the owner's current state. A skill that has been despawned has nothing more to say.
    void Report(SuperSkillReloadParam report) const;
    void ReportEnd() const { Report({.isEndSkill = true}); }

    /// The owner's records of the small hits and of the big one: at first those of its ultimate.
    HitData* hitNormal = nullptr;
    HitData* hitData = nullptr;

private:
    void OnFrame() final;

    bool mIsStarted = false;
    bool mHadOwner = false;
};

/// Counts the small hits that a skill has given each victim, and spaces them out.
class Grind {
public:
    static constexpr float INTERVAL = 0.15f;

    bool IsSpent(const BaseCharacter* victim, int limit) { return mVictims[victim].Hits >= limit; }
    /// Whether a small hit is due, which is then counted.
    bool TakeSmallHit(const BaseCharacter* victim, int limit, float interval = INTERVAL);

private:
    struct Tally {
        int Hits = 0;
        double LastHitTime = 0;
    };

    std::map<const BaseCharacter*, Tally> mVictims;
};
