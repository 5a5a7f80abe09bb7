/*
 * Each late frame places a marker above the fighter it follows, or pins an object to fixed world
 * coordinates on selected axes.
 */
#include "fighters/Indicators.h"

#include "foundation/framework/ExtensionMethods.h"

REGISTER_COMPONENT(CharacterIndicator)
REGISTER_COMPONENT(ConsistentPosition)

void CharacterIndicator::Follow(SceneObject& character) {
    mFollowCharacter = &character;
    mFollowBone = TranformExtensions::FindDeepChild(character, "SHADOW");
    Object().SetActive(true);
}

void CharacterIndicator::OnLateFrame() {
    if (!mFollowCharacter) return Object().SetActive(false);
    const Vec3 fighter = mFollowCharacter->Position();
    Object().SetPosition(Vec3(mFollowBone->Position().x, fighter.y, fighter.z) + offset);
}

void ConsistentPosition::OnLateFrame() {
    // The mask picks Position where it is true: with only y pinned to 5, (3, 2, 0) becomes (3, 5,
    // 0).
    Object().SetPosition(glm::mix(Object().Position(), Position, glm::bvec3(XConsistent, YConsistent, ZConsistent)));
}
