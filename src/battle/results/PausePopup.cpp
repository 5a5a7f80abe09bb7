/*
 * The pause buttons' handlers do nothing once the exit from the battle is under way, so a late tap
 * cannot disturb it. Going on restores the clock and closes the popup before the battle is told.
 * Leaving hands a forfeit to `BattleExit`, and both ways of quitting end in the same call.
 */
#include "battle/results/PausePopup.h"

#include "battle/BattleManager.h"
#include "battle/results/BattleExit.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/popups/MessagePopup.h"

REGISTER_COMPONENT(PausePopup)
REGISTER_COMPONENT(ControlPopup)

void PausePopup::OnWake() {
    ButtonResume->Clicked.Subscribe(this, &PausePopup::Resume);
    ButtonHelp->Clicked.Subscribe(this, &PausePopup::ShowHelp);
    ButtonExit->Clicked.Subscribe(this, &PausePopup::Exit);
}

void PausePopup::Resume() {
    if (BattleExit::IsUnderWay()) return;
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    // `Init` set the scale to 0, so without this the battle would stay frozen.
    Time::SetScale(1);
    Pop();
    BattleManager::I().OnResume();
}

void PausePopup::ShowHelp() {
    if (BattleExit::IsUnderWay()) return;
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    CanvasManager::Push(GlobalInfo::UIPopupControl);
}

void PausePopup::Exit() {
    if (BattleExit::IsUnderWay()) return;
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    // Only a tournament asks for confirmation, and not in the first battle; otherwise the player
    // leaves at once.
    if (BattleExit::IsFirstBattle() || GameData::I().CurrentGameMode() != GameMode::TOURNAMENT) return Leave();
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {"Quit Tournament", "You will lose if you quit now. Are you sure?",
                                                     nullptr, [this] { Leave(); }})
        .As<MessagePopup>()
        ->PutMainKeyOnNo();
}

void PausePopup::Leave() {
    BattleExit::Begin({.Location = UIIdentifier, .Menu = BattleExit::Forfeit()});
}

void ControlPopup::Pop() {
    BaseUIMenu::Pop();
    AudioManager::PlaySound(MenuSoundIndex::BACK);
}
