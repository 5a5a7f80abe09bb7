/*
 * Fills and restyles one tile of the fighter grid. SetFighter has to come first, because
 * UpdateStatus dereferences the record it stored, while ForceReset tolerates a tile without one.
 * ForceReset can hide the tile, and UpdateStatus shows it again for an owned fighter.
 */
#include "menus/team/FighterChooseAvatar.h"

#include "foundation/data/GlobalInfo.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"
#include "menus/shop/FighterSale.h"

REGISTER_COMPONENT(FighterChooseAvatar)

void FighterChooseAvatar::SetFighter(const ConfigFighterRecord& fighter) {
    constexpr float PORTRAIT_SCALE = 1.1f;
    // Only the address is kept, so the record must outlive its use here.
    FighterData = &fighter;
    Object().Name = fighter.name;
    PlacePortrait(*FighterAvatar, fighter.avatar_full, PORTRAIT_SCALE);
    CommingSoonImage->Object().SetActive(false);
}

void FighterChooseAvatar::SetSelected(bool selected) {
    IsSelected = selected;
    AvatarBG->Interactable = !selected;
    FighterAvatar->Finish = selected ? GlobalInfo::I().GreyMaterial : Material::Normal;
}

void FighterChooseAvatar::ForceReset() {
    SetSelected(false);
    Object().SetLocalScale(1);
    if (FighterData && FighterSale::IsWithheld(*FighterData)) Object().SetActive(false);
}

void FighterChooseAvatar::UpdateStatus() {
    const bool isOwned = FighterSale::IsOwned(*FighterData);
    ShowOnly(CharacterStatus,
             isOwned ? static_cast<int>(CharacterStatus.size()) - 1 : IndexOf(FighterData->price_type));
    // A pack can bring a fighter whom the casino withholds.
    if (isOwned) Object().SetActive(true);
}
