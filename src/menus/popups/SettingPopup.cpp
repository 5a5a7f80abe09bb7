/*
 * Flips the saved sound and vibration settings and opens web pages and mail, each from its own
 * button. The switches hold no state: `ShowSwitches` reads both settings back from `GameData` on
 * `Init` and after each change.
 */
#include "menus/popups/SettingPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "menus/popups/Links.h"
#include "platform/Device.h"

namespace {

// Exactly one of the two buttons is active, so both can share a handler that simply flips the
// setting.
void ShowSwitch(const SettingPopup::Switch& buttons, bool on) {
    buttons[0]->Object().SetActive(on);
    buttons[1]->Object().SetActive(!on);
}

}  // namespace

REGISTER_COMPONENT(SettingPopup)

void SettingPopup::OnWake() {
    for (const Handle<Button>& button : SoundButton) button->Clicked.Subscribe(this, &SettingPopup::ChangeSound);
    for (const Handle<Button>& button : VibrationButton)
        button->Clicked.Subscribe(this, &SettingPopup::ChangeVibration);
    BackButton->Clicked.Subscribe(this, &SettingPopup::Pop);
    OpenOnClick(*FanpageButton, Links::SocialPage);
    OpenOnClick(*PrivatePolicyButton, Links::PrivacyPolicy);
    OpenOnClick(*TermButton, Links::TermsOfUse);
    OpenOnClick(*FeedbackButton, Links::FeedbackMail);
    // The cheat buttons are destroyed, not just hidden, and no condition guards this, so they are
    // gone in every build.
    Destroy(CheatUnlockAll);
    Destroy(CheatMoney);
}

void SettingPopup::OpenOnClick(Button& button, std::string (*link)()) {
    // The lambda keeps the function and not its result, so the link is built afresh at each click.
    button.Clicked.Subscribe(this, [link] {
        AudioManager::PlaySound(MenuSoundIndex::CLICK);
        Device::OpenLink(link());
    });
}

void SettingPopup::Pop() {
    BaseUIMenu::Pop();
    AudioManager::PlaySound(MenuSoundIndex::BACK);
}

void SettingPopup::ChangeSound() {
    GameData::I().SetSoundStatus(!GameData::I().GetSoundStatus());
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    ShowSwitches();
}

void SettingPopup::ChangeVibration() {
    GameData::I().SetVibrationStatus(!GameData::I().GetVibrationStatus());
    // Read after the flip, so the pulse is felt only when vibration has just been turned on.
    if (GameData::I().GetVibrationStatus()) Device::LightImpact();
    ShowSwitches();
}

void SettingPopup::ShowSwitches() {
    ShowSwitch(SoundButton, GameData::I().GetSoundStatus());
    ShowSwitch(VibrationButton, GameData::I().GetVibrationStatus());
}
