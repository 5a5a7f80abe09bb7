#pragma once

#include "platform/Render.h"
#include "platform/Scene.h"

class SkeletonSnapshot;

/// The after-images of a sprite: a fading copy every third frame. They are counted in frames, not in time.
class GhostEffect final : public Behaviour {
public:
    /// One copy; it has a `SpriteRenderer`.
    Prefab ghostPrefabs;
    Handle<SpriteRenderer> spriteRenderer;
    Color color;
    bool isActive = false;
    int destroyFrame = 10;

    void RunGhostFx(Color trailColor);
    /// The copies that there are fade out by themselves.
    void StopGhostFx() { isActive = false; }
    void SetSprSortingOrder(int order) const { spriteRenderer->SortingOrder = order; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void SpawnPart();
    Routine CRFadePart(Handle<SpriteRenderer> part);

    /// The oldest first.
    std::vector<Handle<SpriteRenderer>> ghostList;
    int frameSpawm = 2;
};
BOOST_DESCRIBE_STRUCT(GhostEffect, (), (ghostPrefabs, spriteRenderer, color, isActive, destroyFrame))

/// The after-images of a fighter: a still of its skeleton every third frame, behind it and in one flat colour.
class GhostEffectSkeleton final : public Component {
public:
    /// How many frames a still takes to fade.
    int DestroyFrame = 20;
    Handle<SceneObject> SkeletonObject;

    void RunGhostFx(Color color);
    void StopGhostFx() { mIsActive = false; }
    /// From 0 to 2, which is just behind the skeleton.
    void SetSprSortingOrder(int order) { mOrder = order; }

private:
    static constexpr int FRONT_ORDER = 2;

    struct Still {
        Handle<SkeletonSnapshot> Picture;
        int FramesLeft = 0;
    };

    void OnLateFrame() override;
    void LeaveStill();

    /// Those that have faded are used again.
    std::vector<Still> mStills;
    bool mIsActive = false;
    Color mGhostColor;
    int mOrder = FRONT_ORDER;
    int mFrameSpawm = 2;
};
BOOST_DESCRIBE_STRUCT(GhostEffectSkeleton, (), (DestroyFrame))
