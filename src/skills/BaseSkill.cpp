#include "skills/BaseSkill.h"

#include "fighters/BaseCharacter.h"

void BaseSkill::ForceOwner(BaseCharacter& caster) {
    owner = &caster;
}

void BaseSkill::StartSkill(BaseCharacter& caster) {
    owner = &caster;
    targetMask = LayerMask::Of(Object().Layer) | caster.opMask;
    mIsStarted = true;
}
