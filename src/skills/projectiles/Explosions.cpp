/*
 * Explosions and areas here hit by the clock, and rockets hit by touch. Each timed skill adds up
 * its own currentTime in Step and checks its hits when a set time has passed. DelayMultiHitSkill
 * may also hold its owner untouchable, and every way out must pass through ReleaseOwner. Firework
 * is moved by tweens, Jump and then Dive, while Step only watches for contacts, and its rockets
 * share one static dive time.
 */
#include "skills/projectiles/Explosions.h"

#include "battle/BattleCamera.h"
#include "fighters/BaseCharacter.h"
#include "platform/Skeleton.h"
#include "platform/Tween.h"

REGISTER_COMPONENT(ExplosionSkill)
REGISTER_COMPONENT(DelayMultiHitSkill)
REGISTER_COMPONENT(Firework)

void ExplosionSkill::Step() {
    currentTime += Time::Delta();
    if (checkHit && currentTime >= checkHitTime) {
        checkHit = false;
        Resolve(TouchingCircle(Position(), Object().Get<Collider>()->Bounds().Width()),
                [this](const Contact& contact) { Strike(contact, hitData, BIG_TREMOR); });
    } else if (currentTime >= DestroyTime) {
        Object().Destroy();
    }
}

void DelayMultiHitSkill::OnWake() {
    SetParticleSpeed(PlaybackSpeed);
    hitChecked.assign(HitCheckTime.size(), false);
}

void DelayMultiHitSkill::StartSkill(BaseCharacter& caster) {
    constexpr float FIXED_LIFE = 4, AFTERGLOW = 0.1f;
    BaseSkill::StartSkill(caster);

    const Handle<SkeletonAnimation> skeleton = Object().Get<SkeletonAnimation>();
    // The first case that fits sets the lifetime, and the one that shields the owner sets none.
    // The last one needs HitCheckTime in rising order, since it takes the final entry as the
    // latest: 0.2 and 0.5 give a life of 0.6 seconds.
    if (isMifune) {
        Object().DestroyAfter(FIXED_LIFE);
    } else if (skeleton && isPlayAnimFinal) {
        mShieldsOwner = true;
        owner->SetTouchable(false);
    } else if (skeleton && skeleton->Current()) {
        Object().DestroyAfter(skeleton->Current()->Animation->Duration() + AFTERGLOW);
    } else {
        Object().DestroyAfter((HitCheckTime.empty() ? 0 : HitCheckTime.back()) + AFTERGLOW);
    }
}

void DelayMultiHitSkill::FollowHitTarget(SceneObject& target) {
    followTarget = &target;
    followOffset = Position() - target.Position();
}

void DelayMultiHitSkill::Step() {
    if (followTarget) Object().SetPosition(Vec2(followTarget->Position()) + followOffset);
    currentTime += Time::Delta();
    // A long frame runs every check that has come due, so times of 0.10 and 0.12 both hit in a
    // frame that goes from 0.09 to 0.13.
    for (std::size_t i = 0; i < HitCheckTime.size() && IsRunning(); ++i) {
        if (hitChecked[i] || HitCheckTime[i] > currentTime) continue;
        hitChecked[i] = true;
        CheckHit(i);
    }
    // If the last check caught nobody, no final animation will release the owner, so it is done
    // here.
    if (!mFinalAnimation && std::ranges::count(hitChecked, false) == 0) ReleaseOwner();
}

void DelayMultiHitSkill::CheckHit(std::size_t index) {
    Contacts contacts = Touching();
    // With only fighters left in the list, Resolve has no blast to cancel and no beam to give way
    // to.
    if (!HitOtherBlast) std::erase_if(contacts, [](const Contact& contact) { return !contact.Victim; });
    Resolve(contacts, [&](const Contact& contact) {
        if (contact.Victim) HitFighter(contact, BigHitAtLast && index + 1 == HitCheckTime.size());
    });
}

void DelayMultiHitSkill::HitFighter(const Contact& contact, bool isBig) {
    if (isBig && isPlayAnimFinal) mFinalAnimation = StartRoutine(TimeToPlayAnimEnd());
    Strike(contact, isBig ? hitData : hitNormal, TremorOf(isBig));
    if (!contact.Victim->isDead() || !AutoDestroyIfEnemyDie) return;
    Object().Destroy();
    if (owner->stateID() == StateID::UltimateSkillStateID) ReportEnd();
}

Routine DelayMultiHitSkill::TimeToPlayAnimEnd() {
    co_await WaitForSeconds(timeToPlayAnimFinal);
    // A dead owner is spared the animation but is still released.
    if (!owner->isDead()) owner->PlayAnimation(finalAnim);
    ReleaseOwner();
}

void DelayMultiHitSkill::ReleaseOwner() {
    // The exchange makes repeated calls harmless, as the routine, Step and OnDisable can all get
    // here. The owner may be gone by then.
    if (std::exchange(mShieldsOwner, false) && owner) owner->SetTouchable(true);
}

void Firework::StartSkill(BaseCharacter& caster) {
    constexpr float VOLLEY_SECONDS = 3, DIVE_DELAY = 1.5f;
    constexpr float LEAST_SPREAD = 0.45f, RISE_SPEED_SHARE = 0.3f;
    // The first rocket sets the dive time for the volley. Launched at 100 seconds it sets 101.5,
    // and rockets started up to 104.5 keep that time.
    if (sSyncTime < Time::Now() - VOLLEY_SECONDS) sSyncTime = Time::Now() + DIVE_DELAY;
    BaseSkill::StartSkill(caster);

    // A wider view spreads the volley.
    const float spread = std::max(BattleCamera::I().CurrentCameraRatio(), LEAST_SPREAD);
    const Vec2 jitter = Random::InsideCircle() * randomRadius * spread;
    const Vec3 from = Position(), victim = Opponent().Position();
    const float lift = (maxHeight + Random::Float(minHeight, maxHeight)) * spread;
    // The top lies a third of the way to the opponent, and sideways jitter may shift it either
    // way, but vertical jitter only raises it.
    const Vec3 top(from.x + (victim.x - from.x) / 3 + jitter.x, victim.y + lift + std::abs(jitter.y), from.z);

    const float seconds = std::abs(top.x - from.x) / (moveSpeed * RISE_SPEED_SHARE);
    Tween::Jump(Object(), top, Random::Float(minHeight, maxHeight) * spread, seconds)
        .OnComplete([this, spread] { Dive(spread); })
        .Play();
}

void Firework::Dive(float spread) {
    // The opponent's position is read again at the top of the arc, so the dive follows where they
    // have moved, with half the scatter of the climb.
    const Vec3 target(Vec2(Opponent().Position()) + Random::InsideCircle() * randomRadius * spread / 2.0f,
                      Position().z);
    Tween::Move(Object(), target, std::abs(target.x - Position().x) / moveSpeed)
        .WithDelay(static_cast<float>(sSyncTime - Time::Now()))
        .WithEase(Ease::Linear)
        .OnComplete([this] { ForceEndSKill(Position()); })
        .Play();
}

void Firework::Step() {
    for (const Contact& contact : Touching()) {
        if (contact.What == Contact::Other) continue;
        if (contact.Victim) Hit(*contact.Victim, hitNormal, contact.Point(), BIG_TREMOR);
        ForceEndSKill(contact.Point());
        if (!contact.Victim) return;
    }
}

void Firework::ForceEndSKill(Vec3 point) {
    ShowHitEffect(hitNormal, point);
    // The tweens must stop first, because their callbacks hold this object and would otherwise
    // still start a dive or end it again.
    Tween::StopAll(Object());
    Object().Destroy();
}
