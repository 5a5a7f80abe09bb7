/*
 * Moves and zooms the battle camera once a frame, after `Init` has given it a map. One flag picks
 * the work of a frame: either the view follows the fighters within the arena, or a timed slow
 * motion glides to a close-up of the player's fighter and then sets the time scale back to 1. Both
 * write the same position and orthographic size, so only one of them runs in a frame. The black
 * overlay has a flag of its own, which keeps short darkenings off a held one.
 */
#include "battle/BattleCamera.h"

#include "battle/BattleManager.h"
#include "battle/MapInfo.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/data/GameData.h"
#include "platform/Device.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Tween.h"
#include "skills/effects/CameraShake.h"

REGISTER_COMPONENT(BattleCamera)

namespace {

constexpr float DEPTH = -30;
constexpr float ZOOM_RATE = 2, SLOW_MOTION_ZOOM_RATE = 3;
/// In units a frame.
constexpr float SPEED = 5, SLOW_MOTION_SPEED = 10;
constexpr float EDGE_MARGIN = 5;
/// The band in which the player's feet may be, in half heights of the view from its centre.
constexpr float FEET_LOW = -5.0f / 7, FEET_HIGH = -1.0f / 14;
constexpr float DEEPEST_BELOW_GROUND = 60;
/// A target higher than this many times the closest zoom is lowered by as much.
constexpr float HIGHEST_TARGET = 1.5f;

constexpr float SLOW_MOTION_SCALE = 0.2f;
constexpr float FOCUS_ZOOM = 0.8f, FOCUS_LIFT = 1.0f / 7;

Rect CapsuleBounds(const BattleInformation& side) {
    return side.CurrentCharacter()->physicHandler->PhysicCollider()->Bounds();
}

}  // namespace

void BattleCamera::Init(MapInfo& map) {
    mMapInfo = &map;
    mCameraShake = Object().GetInChildren<CameraShake>();
    mMainCamera = Object().GetInChildren<Camera>();
    mMainCamera->OrthographicSize = MinCameraOrthographicSize;
    ResetShow();
}

float BattleCamera::CurrentCameraRatio() const {
    // Not clamped: with the default sizes, 61 gives 0.5, while the slow-motion close-up at 41.6
    // gives about -0.58. The two sizes must differ.
    return (mMainCamera->OrthographicSize - MinCameraOrthographicSize) /
           (MaxCameraOrthographicSize - MinCameraOrthographicSize);
}

float BattleCamera::GetRight() const {
    // `MapInfo` places the side walls by this, so the close-up, which goes below the smallest
    // normal size, does not pull the walls in on the fighters.
    return std::max(mMainCamera->OrthographicSize, MinCameraOrthographicSize) * Screen::Aspect();
}

void BattleCamera::Shake(float amount, float duration) {
    mCameraShake->Shake(amount, duration);
}

void BattleCamera::OnFrame() {
    if (!mMapInfo) return;
    if (mOnSlowMotionFX) {
        UpdateSlowMotion();
    } else {
        UpdateOffset();
    }
}

void BattleCamera::OnDestroy() {
    // The time scale is global and would outlast the camera.
    if (mOnSlowMotionFX) Time::SetScale(1);
}

void BattleCamera::UpdateOffset() {
    const BattleManager& battle = BattleManager::I();
    const Rect p1 = CapsuleBounds(battle.PlayerInfo), p2 = CapsuleBounds(battle.NPCInfo);
    // An untouchable fighter's collider has no size.
    const Vec2 toFeet(0, -(p1.Width() > 0 && p1.Height() > 0 ? p1 : p2).Height() / 2);
    // Showing one fighter alone makes `a` and `b` the same point, so the steps below need no case
    // for it.
    const Vec2 a = (mShowOnlyP2 ? p2 : p1).Centre() + toFeet, b = (mShowOnlyP1 ? p1 : p2).Centre() + toFeet;

    // With the default sizes, 52 units apart give 0 and 192 give 1; at 122 the zoom heads for 61.
    const float apart = (std::abs(a.x - b.x) - MinCameraOrthographicSize) / (2 * MaxCameraOrthographicSize);
    float& size = mMainCamera->OrthographicSize;
    size = Lerp(size, Lerp(MinCameraOrthographicSize, MaxCameraOrthographicSize, apart), ZOOM_RATE * Time::Delta());
    const Vec2 halfView(size * Screen::Aspect(), size);

    const Vec3 now = Object().Position();
    Vec2 target((a.x + b.x) / 2, now.y);
    // When `b` is out of view, `a` is kept `EDGE_MARGIN` inside the edge away from `b`: with `a`
    // at 0, `b` at 250 and a half width of 104, the target is 99 and the view's left edge -5.
    if (std::abs(b.x - now.x) > halfView.x) target.x = a.x + (halfView.x - EDGE_MARGIN) * (a.x > b.x ? -1 : 1);

    const float feet = a.y - now.y;
    // On the ground the feet are drawn to the low line; in the air the height holds while they are
    // within the band. Half the gap is asked for at a time: at size 70 the line is at -50, so feet
    // at -60 lower the target by 5.
    if (feet < FEET_LOW * size || battle.PlayerInfo.CurrentCharacter()->physicHandler->IsGrounded) {
        target.y += (feet - FEET_LOW * size) / 2;
    } else if (feet > FEET_HIGH * size) {
        target.y += (feet - FEET_HIGH * size) / 2;
    }

    target = ClampToArena(target, halfView);
    if (const float highest = HIGHEST_TARGET * MinCameraOrthographicSize; target.y > highest) target.y -= highest;
    Object().SetPosition(MoveTowards(now, Vec3(target, DEPTH), SPEED));
}

Vec2 BattleCamera::ClampToArena(Vec2 centre, Vec2 halfView) const {
    // In this order: where the arena is smaller than the view, the later limit wins.
    const MapInfo& map = *mMapInfo;
    centre = glm::max(centre, Vec2(map.left, map.ground - DEEPEST_BELOW_GROUND) + halfView);
    centre = glm::min(centre, Vec2(map.right, map.sky) - halfView);
    // Comes last, so that the view's lower edge stays at or above the map's own bottom even if the
    // sky limit pushed it down.
    return {centre.x, std::max(centre.y, map.MapBound().Min.y + halfView.y)};
}

float BattleCamera::FocusSize() const {
    return FOCUS_ZOOM * MinCameraOrthographicSize;
}

Vec3 BattleCamera::FocusPoint() const {
    const BaseCharacter& player = *BattleManager::I().PlayerInfo.CurrentCharacter();
    const float ahead =
        player.physicHandler->PhysicCollider()->Size.x * (player.bodyTrans->LocalScale().x > 0 ? 1 : -1);
    return player.Position() + Vec3(ahead, FocusSize() * FOCUS_LIFT, 0);
}

void BattleCamera::StartSlowMotionFX(float duration, bool forcePosition) {
    mOnSlowMotionFX = true;
    // A second call during the effect starts the count afresh.
    mSlowMotionFXTimer = duration;
    // A blow can still land in the frame in which the game is paused.
    if (Time::Scale() > 0) ResumeSlowMotion();
    if (!forcePosition) return;
    mMainCamera->OrthographicSize = FocusSize();
    Object().SetPosition(FocusPoint());
}

void BattleCamera::ResumeSlowMotion() const {
    if (mOnSlowMotionFX) Time::SetScale(SLOW_MOTION_SCALE);
}

void BattleCamera::UpdateSlowMotion() {
    if (Time::Scale() == 0) return;
    float& size = mMainCamera->OrthographicSize;
    size = Lerp(size, FocusSize(), SLOW_MOTION_ZOOM_RATE * Time::FIXED_STEP);
    Object().SetPosition(MoveTowards(Object().Position(), FocusPoint(), SLOW_MOTION_SPEED));

    // Counted in fixed steps, one a frame, so that a time scale of 0.2 does not stretch the
    // duration fivefold.
    mSlowMotionFXTimer -= Time::FIXED_STEP;
    if (mSlowMotionFXTimer >= 0) return;
    mOnSlowMotionFX = false;
    Time::SetScale(1);
}

// Fades run in game time. Multiplied by the time scale, they take about as long as asked for in real time.

void BattleCamera::BlackEffect(float targetAlpha, float time, float transitionTime) {
    if (mOnBlackFX) return;
    // At a scale of 0.2, a `time` of 2 with a transition of 0.5 fades for 0.1, holds for 0.3 and
    // fades back for 0.1 of game time.
    const float hold = (time - transitionTime) * Time::Scale();
    Tween::StopAll(*BlackFX);
    Tween::Fade(*BlackFX, targetAlpha, transitionTime * Time::Scale())
        .OnComplete([=, this] { Tween::Fade(*BlackFX, 0, transitionTime * Time::Scale()).WithDelay(hold).Play(); })
        .Play();
}

void BattleCamera::StartBlackFX(float targetAlpha, float transitionTime) {
    // While the arena is held dark, a further start is ignored and the first alpha stays.
    if (!std::exchange(mOnBlackFX, true)) FadeBlackTo(targetAlpha, transitionTime);
}

void BattleCamera::EndBlackFX(float transitionTime) {
    mOnBlackFX = false;
    FadeBlackTo(0, transitionTime);
}

void BattleCamera::FadeBlackTo(float alpha, float transitionTime) {
    Tween::StopAll(*BlackFX);
    Tween::Fade(*BlackFX, alpha, transitionTime * Time::Scale()).Play();
}

void BattleCamera::FlashEffect() {
    constexpr float BRIGHTNESS = 0.3f, FADE_SECONDS = 0.2f, HOLD_SECONDS = 0.5f;
    Tween::StopAll(*FlashFX);
    Tween::Sequence(*FlashFX)
        .Append(Tween::Fade(*FlashFX, BRIGHTNESS, FADE_SECONDS))
        .Append(Tween::Fade(*FlashFX, 0, FADE_SECONDS).WithDelay(HOLD_SECONDS))
        .Play();
    if (GameData::I().GetVibrationStatus()) Device::LightImpact();
}
