#pragma once

#include "foundation/framework/Singleton.h"

/// Runs one battle, from the loading of its scene to its end.
class BattleManager final : public SingletonMono<BattleManager> {};
