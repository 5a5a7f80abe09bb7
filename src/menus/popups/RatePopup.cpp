/*
 * Closes on either button, but only the yes button records the rating and opens the store page.
 */
#include "menus/popups/RatePopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "menus/popups/Links.h"
#include "platform/Device.h"

REGISTER_COMPONENT(RatePopup)

void RatePopup::OnWake() {
    ButtonNo->Clicked.Subscribe(this, &RatePopup::Pop);
    ButtonYes->Clicked.Subscribe(this, &RatePopup::RateGame);
}

void RatePopup::Pop() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

void RatePopup::RateGame() {
    GameData::I().SetRateStatus(true);
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    // The base `Pop` is called directly, because the popup's own would play the BACK sound on top
    // of the CLICK.
    BaseUIMenu::Pop();
    Device::OpenLink(Links::StorePage());
}
