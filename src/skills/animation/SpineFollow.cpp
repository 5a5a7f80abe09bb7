/*
 * Walks down a fighter's skeleton by name and hangs the effect below the last object found, so
 * that it moves along.
 */
#include "skills/animation/SpineFollow.h"

#include "foundation/framework/ExtensionMethods.h"
#include "skills/animation/TQSpineAnimator.h"

REGISTER_COMPONENT(SpineFollow)

void SpineFollow::Init(Handle<Component> fighter) {
    // A fighter's main skeleton is the first below it.
    const auto animator = fighter->Object().GetInChildren<Tessaro::Anim::TQSpineAnimator>(Inactive::Include);
    // With no names listed, the effect is attached to the skeleton's own object.
    Handle<SceneObject> bone = &animator->SkeletionAni()->Object();
    for (const std::string& name : FollowBoneName) {
        bone = TranformExtensions::FindDeepChild(*bone, name);
        if (!bone) return;
    }
    Object().SetParent(bone);
    Object().SetLocalPosition(Vec3(0));
}
