/*
 * Builds a button for every fighter in the table and collects the tapped ones in a static team.
 * `Init` starts an empty team, and each pick or removal redraws the slots. OK closes the popup and
 * keeps the team for the team selection to take, while going back discards it.
 */
#include "menus/team/CheatNPCPopup.h"

#include "foundation/data/ConfigDataManager.h"
#include "menus/MenuButtons.h"

namespace {
constexpr Color SWITCHED_ON{0.2f, 0.8f, 0.3f};
constexpr Color SWITCHED_OFF{0.9f, 0.2f, 0.25f};

void ShowFace(const Button& avatar, int id) {
    Image& face = *avatar.Object().Find("Back/Mask/Face")->Get<Image>();
    // An empty slot only hides its face, since there is no fighter to look up for it.
    face.SetEnabled(id != NO_FIGHTER);
    if (id != NO_FIGHTER) face.Picture = ConfigDataManager::Fighter(id).avatar;
}
}  // namespace

REGISTER_COMPONENT(CheatNPCPopup)

void CheatNPCPopup::OnWake() {
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        Button& button = CopyOfSample(*CharacterButtonPrefab, fighter.name);
        ShowFace(button, fighter.id);
        button.Clicked.Subscribe(this, [this, id = fighter.id] { Select(id); });
    }
    CharacterButtonPrefab->Object().SetActive(false);
    for (int slot = 0; slot < std::ssize(ButtonCancelCharacter); ++slot) {
        ButtonCancelCharacter[slot]->Clicked.Subscribe(this, [this, slot] { ClearSlot(slot); });
    }
    OkButton->Clicked.Subscribe(this, &CheatNPCPopup::Pop);
    BackButton->Clicked.Subscribe(this, &CheatNPCPopup::OnBack);
    SecondPlayerController->Clicked.Subscribe(this, [this] {
        s2ndPlayer = !s2ndPlayer;
        Refresh();
    });
}

void CheatNPCPopup::Init(const MenuParams&) {
    sSelectCharacters = EMPTY_TEAM;
    Refresh();
}

void CheatNPCPopup::Select(int id) {
    // `value` throws without a team, so `Init` must have run.
    TeamIds& team = sSelectCharacters.value();
    const auto empty = std::ranges::find(team, NO_FIGHTER);
    // A tap on a fighter who is already in the team, or with no slot free, changes nothing.
    if (empty != team.end() && std::ranges::count(team, id) == 0) *empty = id;
    Refresh();
}

void CheatNPCPopup::ClearSlot(int slot) {
    TeamIds& team = sSelectCharacters.value();
    team.at(slot) = NO_FIGHTER;
    // Closes the gap so that the picks stay at the front: 4, 7, 9 with slot 0 cleared becomes 7, 9
    // and an empty slot.
    std::ranges::fill(std::ranges::remove(team, NO_FIGHTER), NO_FIGHTER);
    Refresh();
}

void CheatNPCPopup::Refresh() {
    for (int slot = 0; const int id : sSelectCharacters.value()) ShowFace(*ButtonCancelCharacter.at(slot++), id);
    SecondPlayerController->Object().Get<Image>()->Tint = s2ndPlayer ? SWITCHED_ON : SWITCHED_OFF;
}

void CheatNPCPopup::OnBack() {
    sSelectCharacters.reset();
    Pop();
}
