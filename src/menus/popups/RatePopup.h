#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// Asks the player to rate the game.
class RatePopup final : public BaseUIMenu {
public:
    Handle<Button> ButtonNo, ButtonYes;

    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override;

    void RateGame();
};
BOOST_DESCRIBE_STRUCT(RatePopup, (BaseUIMenu), (ButtonNo, ButtonYes))
