#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// The sound and vibration switches, and the links to the maker's pages.
class SettingPopup final : public BaseUIMenu {
public:
    /// The button that is shown while a switch is on, and the one while it is off.
    using Switch = std::array<Handle<Button>, 2>;

    Handle<Button> BackButton;
    Switch SoundButton, VibrationButton;
    Handle<Button> FanpageButton, FeedbackButton, PrivatePolicyButton, TermButton;
    /// Developers' buttons, which no player gets to see.
    Handle<Button> CheatUnlockAll, CheatMoney;

    void Init(const MenuParams&) override { ShowSwitches(); }
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

private:
    void OnWake() override;

    void OpenOnClick(Button& button, std::string (*link)());
    void ChangeSound();
    void ChangeVibration();
    void ShowSwitches();
};
BOOST_DESCRIBE_STRUCT(SettingPopup, (BaseUIMenu),
                      (BackButton, SoundButton, VibrationButton, FanpageButton, FeedbackButton, PrivatePolicyButton,
                       TermButton, CheatUnlockAll, CheatMoney))
