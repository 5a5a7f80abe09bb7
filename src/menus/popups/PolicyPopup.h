#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// The privacy notice, which is shown once, before the very first battle.
class PolicyPopup final : public BaseUIMenu {
public:
    static inline bool IsClosedPolicyPopup = true;

    Handle<Button> ButtonOk;

    void Init(const MenuParams&) override { IsClosedPolicyPopup = false; }
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override { ButtonOk->Clicked.Subscribe(this, &PolicyPopup::Pop); }
};
BOOST_DESCRIBE_STRUCT(PolicyPopup, (BaseUIMenu), (ButtonOk))
