#pragma once

#include <optional>

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// A developer's choice of the next opponents.
class CheatNPCPopup final : public BaseUIMenu {
public:
    /// The team selection takes it for one battle.
    static inline std::optional<TeamIds> sSelectCharacters;
};
