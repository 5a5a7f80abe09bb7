/*
 * Looks up three layer numbers by name and, if a story configuration is assigned, calls its
 * `SetID`.
 */
#include "foundation/data/GlobalInfo.h"

REGISTER_COMPONENT(GlobalInfo)

void GlobalInfo::OnWake() {
    PlayerMask = LayerNumber("PLAYER");
    NPCMask = LayerNumber("NPC");
    IgnoreRaycastMask = LayerNumber("Ignore Raycast");
    if (_ConfigStoryMode) _ConfigStoryMode->SetID();
}
