#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// The selection of the team.
class ChooseFighterMenu final : public BaseUIMenu {
public:
    /// A video has paid for the trial of a locked fighter, and no battle has used it yet.
    static inline bool FreeTryAdsActivated = false;
};
