#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

/// Stops the game's time, and offers to go on, to look at the controls or to leave the battle.
class PausePopup final : public BaseUIMenu {
public:
    Handle<Button> ButtonResume, ButtonExit, ButtonHelp;

    void Init(const MenuParams&) override { Time::SetScale(0); }
    void HandleSafeChoice() override { Resume(); }

private:
    void OnWake() override;
    void Resume();
    void ShowHelp();
    void Exit();
    void Leave();
};
BOOST_DESCRIBE_STRUCT(PausePopup, (BaseUIMenu), (ButtonResume, ButtonExit, ButtonHelp))

/// Explains the controls.
class ControlPopup final : public BaseUIMenu {
public:
    Handle<Button> BackButton;

    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override { BackButton->Clicked.Subscribe(this, &ControlPopup::Pop); }
};
BOOST_DESCRIBE_STRUCT(ControlPopup, (BaseUIMenu), (BackButton))
