#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// The prize wheel.
class CasinoMenu final : public BaseUIMenu {
public:
    using SpinType = CasinoSpinType;

    /// Replaces the chances of the wheel's sectors.
    static void UpdatePercentage(const std::vector<int>& /*weights*/) {}
};
