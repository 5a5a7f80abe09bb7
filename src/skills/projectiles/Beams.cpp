/*
 * Each frame a beam's length changes by its own speed less the push it has received, and the end
 * cap, middle part and collider are fitted to that length before anything is hit. StartSkill sets
 * this up: ResetSkill measures the parts and gives the first length, which the first LayOut needs.
 * From then on Step drives LayOut, Refit and CheckHit in that order, because the hit tests use the
 * fitted shape. Both kinds grind with small hits and set isEndSkill at the big one, which freezes
 * the beam until its state removes it.
 */
#include "skills/projectiles/Beams.h"

#include "fighters/CheckAtkCollider.h"
#include "fighters/PlayerControl.h"
#include "platform/Render.h"
#include "platform/ui/Animator.h"

REGISTER_COMPONENT(Kameha)
REGISTER_COMPONENT(KamehaNew)

namespace {

constexpr float LOOK_AHEAD = 2000;
/// In widths of the middle part's picture a second.
constexpr double SCROLL_SPEED = -5;
constexpr int KAMEHA_SMALL_HITS = 5, KAMEHA_NEW_SMALL_HITS = 4;

Rect BoundsOf(const SceneObject& part) {
    return part.Get<Collider>()->Bounds();
}

float HalfPixelWidth(const SceneObject& part) {
    return part.Get<SpriteRenderer>()->Picture->Size.x / 2;
}

void SetScaleX(SceneObject& object, float x) {
    object.SetLocalScale({x, object.LocalScale().y, object.LocalScale().z});
}

/// Only the fighter whom the player has on the field hears the taps.
bool CanPush(const BaseSkill& beam) {
    return beam.owner.As<PlayerControl>() && !beam.owner->IsAssist();
}

}  // namespace

void BeamSkill::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    currentSpeed = moveSpeed;
    // The first length is also the losing mark. A Kameha whose caps measure 30 and 20 starts at 50
    // and loses below 50.
    currentDistance = mShortest = ResetSkill();
    LayOut();
}

Vec3 BeamSkill::Axis() const {
    // A beam mirrored by a negative x scale runs against its cap's right axis.
    return startPoint->Right() * (Object().LocalScale().x > 0 ? 1.0f : -1.0f);
}

void BeamSkill::LayOut() {
    endPoint->SetPosition(startPoint->Position() + Axis() * currentDistance);
    Refit();
}

void BeamSkill::Step() {
    if (isEndSkill) return;
    // A push counts for one frame only, so the rival must send it again each time. At speed 300
    // against a push of 200, a frame of 0.02 seconds adds 2 units; without the push it adds 6.
    currentDistance += (currentSpeed - std::exchange(oppSpeed, 0)) * Time::Delta();
    LayOut();
    if (currentDistance < mShortest) Report({.isEndSkill = true, .isHitSuperSkill = true, .isLosehitFight = true});
    if (IsRunning()) CheckHit();
}

bool BeamSkill::CanHitOppenent() const {
    const Vec3 centre = startPoint->Position() + Axis() * (LOOK_AHEAD / 2);
    return std::ranges::count(TouchingBox(centre, {LOOK_AHEAD, height}, startPoint->Angle()), Contact::Fighter,
                              &Contact::What) > 0;
}

float Kameha::ResetSkill() {
    midSprWidth = HalfPixelWidth(*midPoint);
    return capsWidth = HalfPixelWidth(*startPoint) + HalfPixelWidth(*endPoint);
}

void Kameha::Refit() {
    BoxCollider& box = *Object().Get<BoxCollider>();
    box.Size.x = currentDistance;
    box.Offset = {currentDistance / 2, 0};

    // The scale and the texture repeat share this number, so the picture tiles instead of
    // stretching. A length of 250 with caps of 50 and a middle of 100 gives 2.
    const float repeats = (currentDistance - capsWidth) / midSprWidth;
    SetScaleX(*midPoint, repeats);
    SpriteRenderer& middle = *midPoint->Get<SpriteRenderer>();
    middle.TextureScale.x = repeats;
    middle.TextureOffset.x = static_cast<float>(std::fmod(Time::Now() * SCROLL_SPEED, 1));
}

void Kameha::CheckHit() {
    const Vec2 from = startPoint->Position(), to = endPoint->Position();
    for (const Contact& contact :
         TouchingBox((from + to) / 2.0f, {glm::distance(from, to), height}, startPoint->Angle())) {
        if (contact.What == Contact::Blast) contact.Skill->GetDestroy();
        // A clash drops the remaining contacts, so a fighter listed after the rival beam is not
        // hit this frame.
        if (contact.What == Contact::Beam && PushAgainst(*contact.Skill)) return;
        if (contact.What != Contact::Fighter) continue;

        // One count serves all victims.
        if (mGrind.IsSpent(nullptr, KAMEHA_SMALL_HITS)) {
            isEndSkill = true;
            Hit(*contact.Victim, hitData, contact.Point());
            ReportEnd();
        } else if (mGrind.TakeSmallHit(nullptr, KAMEHA_SMALL_HITS)) {
            Hit(*contact.Victim, hitNormal, contact.Point());
        }
    }
}

bool Kameha::PushAgainst(BaseSkill& beam) {
    // The exchange marks the first meeting before the test, so a failed test is never repeated and
    // canHitOp stays false for good.
    if (!std::exchange(isCheckHitKiBeam, true) && beam.CanHitOppenent() && CanHitOppenent()) {
        canHitOp = true;
        mRival = dynamic_cast<Kameha*>(&beam);
        Report({.isHitSuperSkill = true});
    }
    if (canHitOp) beam.OppenentPushSpeed(currentSpeed);
    return canHitOp;
}

bool Kameha::IsClashUndecided() const {
    if (!mRival) return CanHitOppenent();
    // With equal speeds and no player to tap, each push cancels the other and both lengths stand
    // still, so waiting longer would settle nothing.
    return CanPush(*this) || CanPush(*mRival) || currentSpeed != mRival->currentSpeed;
}

void KamehaNew::OnWake() {
    if (const auto animator = Object().Get<Animator>()) animator->SetEnabled(false);
}

float KamehaNew::ResetSkill() {
    midSprWidth = BoundsOf(*midPoint).Width();
    // This adds to the present height, so it must run once per beam, unlike the width, which Refit
    // works out afresh.
    Object().Get<BoxCollider>()->Size.y += 2 * ColliderOffset.y;
    // A beam facing exactly left is turned right and mirrored by its scale instead. Axis reads
    // that sign and still points left.
    if (Object().Right().x == -1) {
        Object().SetRight({1, 0});
        SetScaleX(Object(), -Object().LocalScale().x);
    }
    startPoint->SetLocalPosition({});
    midPoint->SetPosition(BoundsOf(*startPoint).Centre());
    return 0;
}

void KamehaNew::Refit() {
    const Rect start = BoundsOf(*startPoint), end = BoundsOf(*endPoint);
    const float span = std::abs(start.Centre().x - end.Centre().x);
    // The division turns world units into the collider's local ones. Centres 90 apart with caps 10
    // wide make 100, or 200 at a scale of 0.5. With a ColliderOffset.x of 5 the box then runs from
    // -10 to 200, so its far end stays at the cap.
    const float length = (span + (start.Width() + end.Width()) / 2) / std::abs(Object().LocalScale().x);

    BoxCollider& box = *Object().Get<BoxCollider>();
    box.Size.x = length + 2 * ColliderOffset.x;
    box.Offset = Vec2(length / 2, 0) - ColliderOffset;
    SetScaleX(*midPoint, span / midSprWidth);
}

void KamehaNew::CheckHit() {
    Resolve(Touching(), [this](Contact contact) {
        if (!contact.Victim) return;
        contact.Hit.Point = CheckAtkCollider::TruncateHit(BoundsOf(*startPoint).Centre(), contact.Hit);
        // Each victim has a count of its own here, but the first one to use it up ends the beam
        // for all.
        if (mGrind.IsSpent(contact.Victim.Get(), KAMEHA_NEW_SMALL_HITS)) {
            isEndSkill = true;
            Strike(contact, hitData, BIG_TREMOR);
            ReportEnd();
        } else if (mGrind.TakeSmallHit(contact.Victim.Get(), KAMEHA_NEW_SMALL_HITS)) {
            Strike(contact, hitNormal, SMALL_TREMOR);
        }
    });
}
