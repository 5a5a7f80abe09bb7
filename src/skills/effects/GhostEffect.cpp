/*
 * Leaves fading copies behind a sprite or a skeleton while switched on. Both components ask
 * IsCopyDue when to make the next one, each with its own counter, and both stand still while game
 * time does. GhostEffect creates and destroys an object for each copy, while GhostEffectSkeleton
 * keeps its stills and captures into them again.
 */
#include "skills/effects/GhostEffect.h"

#include "foundation/data/GlobalInfo.h"
#include "platform/Skeleton.h"

REGISTER_COMPONENT(GhostEffect)
REGISTER_COMPONENT(GhostEffectSkeleton)

namespace {

bool IsCopyDue(int& framesToWait) {
    constexpr int FRAMES_BETWEEN = 2;
    // The count goes 2, 1, 0: two calls are refused, and the third is granted and sets it back to
    // 2.
    if (framesToWait-- > 0) return false;
    framesToWait = FRAMES_BETWEEN;
    return true;
}

}  // namespace

void GhostEffect::RunGhostFx(Color trailColor) {
    color = trailColor;
    isActive = true;
}

void GhostEffect::OnFrame() {
    if (Time::Scale() == 0 || !isActive) return;
    if (IsCopyDue(frameSpawm)) SpawnPart();
    for (float age = 0; const Handle<SpriteRenderer>& part : ghostList) {
        // Strength follows the place in the list. Of four copies the oldest gets 0 and the others
        // a quarter, a half and three quarters of the colour's alpha.
        part->Tint = color.WithAlpha(color.a * age++ / static_cast<float>(ghostList.size()));
    }
}

void GhostEffect::OnDisable() {
    // Their routines end with this object, and would leave them standing.
    for (const Handle<SpriteRenderer>& part : std::exchange(ghostList, {})) Destroy(part);
}

void GhostEffect::SpawnPart() {
    const SceneObject& model = spriteRenderer->Object();
    SceneObject& copy = *ghostPrefabs.Instantiate();
    copy.SetPosition(model.Position());
    copy.SetLocalScale(model.LocalScale());
    copy.SetRight(model.Right());

    const Handle<SpriteRenderer> part = ghostList.emplace_back(copy.Get<SpriteRenderer>());
    part->Picture = spriteRenderer->Picture;
    part->SortingOrder = spriteRenderer->SortingOrder;
    part->FlipX = Object().LocalScale().x < 0;
    StartRoutine(CRFadePart(part));
}

Routine GhostEffect::CRFadePart(Handle<SpriteRenderer> part) {
    for (int frame = 0; frame < destroyFrame; ++frame) co_await NextFrame();
    // Taken off the list before it is destroyed, so that OnFrame does not tint a part that is
    // gone.
    std::erase(ghostList, part);
    Destroy(part);
}

void GhostEffectSkeleton::RunGhostFx(Color color) {
    mGhostColor = color;
    mIsActive = true;
}

void GhostEffectSkeleton::OnLateFrame() {
    if (Time::Scale() == 0) return;
    if (mIsActive && IsCopyDue(mFrameSpawm)) LeaveStill();
    for (Still& still : mStills) {
        // A new still is counted down in the frame it is made, so with 20 frames it first shows at
        // 19/20.
        still.FramesLeft = std::max(still.FramesLeft - 1, 0);
        still.Picture->Tint = mGhostColor.WithAlpha(mGhostColor.a * still.FramesLeft / DestroyFrame);
        still.Picture->SetEnabled(still.FramesLeft > 0);
    }
}

void GhostEffectSkeleton::LeaveStill() {
    // A still with no frames left is free. At 20 frames and one still every third frame, seven are
    // enough.
    auto still = std::ranges::find(mStills, 0, &Still::FramesLeft);
    if (still == mStills.end()) {
        still = mStills.insert(still, {SceneObject::Create("AfterImage", &Object())->Add<SkeletonSnapshot>()});
    }
    const SkeletonAnimation& skeleton = *SkeletonObject->Get<SkeletonAnimation>();
    still->FramesLeft = DestroyFrame;
    still->Picture->Capture(skeleton);
    still->Picture->Finish = GlobalInfo::I().GhostMaterial;
    // For a skeleton at 10, order 2 gives 9 and order 0 gives 7.
    still->Picture->SortingOrder = skeleton.SortingOrder - 1 - FRONT_ORDER + mOrder;
}
