#pragma once

#include "foundation/framework/Singleton.h"

class Camera;
class CameraShake;
class MapInfo;
class SpriteRenderer;

/// Keeps both fighters in view within the arena, closes in on the player's during slow motion, and darkens the arena
/// behind an ultimate. The engine's camera and its `CameraShake` sit on a child of this object.
class BattleCamera final : public SingletonMono<BattleCamera> {
public:
    Handle<SpriteRenderer> FlashFX, BlackFX;
    float MinCameraOrthographicSize = 52;
    float MaxCameraOrthographicSize = 70;

    void Init(MapInfo& map);

    Handle<Camera> MainCamera() const { return mMainCamera; }
    /// 0 at the closest zoom and 1 at the widest.
    float CurrentCameraRatio() const;
    /// The screen's edges, counted from the camera's x; never nearer than at the closest zoom.
    float GetLeft() const { return -GetRight(); }
    float GetRight() const;

    void Shake(float amount, float duration);
    /// `duration` is unscaled, and stands still while the game is paused. With `forcePosition` the camera cuts to its
    /// close-up instead of gliding there.
    void StartSlowMotionFX(float duration, bool forcePosition);
    /// After a pause: slows the time again if a slow motion is not over yet.
    void ResumeSlowMotion() const;

    /// Darkens the arena for about `time` real seconds, unless it is held dark.
    void BlackEffect(float targetAlpha, float time, float transitionTime);
    /// Holds the arena dark until `EndBlackFX`.
    void StartBlackFX(float targetAlpha, float transitionTime);
    void EndBlackFX(float transitionTime);
    void FlashEffect();

    /// Frames both fighters, the player's alone, or the computer's alone.
    void ResetShow() { mShowOnlyP1 = mShowOnlyP2 = false; }
    void ShowOnlyP1() { mShowOnlyP1 = true, mShowOnlyP2 = false; }
    void ShowOnlyP2() { mShowOnlyP1 = false, mShowOnlyP2 = true; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void UpdateOffset();
    void UpdateSlowMotion();
    float FocusSize() const;
    Vec3 FocusPoint() const;
    Vec2 ClampToArena(Vec2 centre, Vec2 halfView) const;
    void FadeBlackTo(float alpha, float transitionTime);

    Handle<Camera> mMainCamera;
    Handle<MapInfo> mMapInfo;
    Handle<CameraShake> mCameraShake;
    bool mShowOnlyP1 = false, mShowOnlyP2 = false;
    bool mOnSlowMotionFX = false;
    float mSlowMotionFXTimer = 0;
    bool mOnBlackFX = false;
};
BOOST_DESCRIBE_STRUCT(BattleCamera, (), (FlashFX, BlackFX, MinCameraOrthographicSize, MaxCameraOrthographicSize))
