#include "battle/hud/BattleMenu.h"

REGISTER_COMPONENT(BattleMenu)
