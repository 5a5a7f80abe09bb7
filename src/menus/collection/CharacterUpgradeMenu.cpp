/*
 * Fills the cards on which a fighter is unlocked or raised a level. The menu copies its sample
 * card once per configured fighter and hands each copy its record; the card then reads level and
 * pieces from GameData at every refresh. Either button leads to the same check and popup, and only
 * the popup's confirmation takes the gold, spends the pieces and raises the level.
 */
#include "menus/collection/CharacterUpgradeMenu.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"

REGISTER_COMPONENT(CharacterUpgradeItem)
REGISTER_COMPONENT(CharacterUpgradeMenu)

void CharacterUpgradeItem::OnWake() {
    UnlockButton->Clicked.Subscribe(this, &CharacterUpgradeItem::OnUpgrade);
    UpgradeButton->Clicked.Subscribe(this, &CharacterUpgradeItem::OnUpgrade);
}

void CharacterUpgradeItem::SetData(const ConfigFighterRecord& fighter) {
    // Points at the caller's record rather than a copy, so the table must keep its records in
    // place as long as the card lives.
    mConfig = &fighter;
    Background->Picture = BackgroundSprite.at(IndexOf(fighter.rarity));
    CharacterImage->Picture = fighter.avatar_full;
    CharacterName->Text = fighter.name;
    RarityText->Text = boost::describe::enum_to_string(fighter.rarity, "");
    RarityText->Tint = CharacterUpgradeInfo::RarityTextColor.at(IndexOf(fighter.rarity));
    // Two of the four colours are too dark for an outline of ink.
    const bool isDark = fighter.rarity == CharacterRarity::Rare || fighter.rarity == CharacterRarity::Epic;
    // The lighter colours borrow the outline of the name label.
    RarityText->OutlineColor = isDark ? Color::White() : CharacterName->OutlineColor;
    Refresh();
}

int CharacterUpgradeItem::PieceCost() const {
    return CharacterUpgradeInfo::RarityPieceCost.at(IndexOf(mConfig->rarity));
}

int CharacterUpgradeItem::GoldCost() const {
    return CharacterUpgradeInfo::RarityZenieCost.at(IndexOf(mConfig->rarity));
}

void CharacterUpgradeItem::Refresh() {
    // OnEnable refreshes too, and the sample card is never given a record.
    if (!mConfig) return;
    const CharacterSaveInfo& progress = GameData::I().GetCharacterProgress(mConfig->id);
    // Level 0 means locked, so unlocking is the same LevelUp as any later raise.
    const bool isLocked = progress.CurrentLevel() <= 0;
    const bool isMax = progress.CurrentLevel() >= CharacterUpgradeInfo::MaxLevel;
    MaxObject->SetActive(isMax);
    UnlockButton->Object().SetActive(isLocked);
    UpgradeButton->Object().SetActive(!isLocked && !isMax);
    UnlockProgressText->Text = UpgradeProgressText->Text = fmt::format("{}/{}", progress.CurrentPiece(), PieceCost());
    // The cast keeps the division from being a whole-number one. With 30 pieces at a cost of 20
    // the ratio is 1.5, so the bar stays full while the text reads 30/20.
    UnlockProgressImage->FillAmount = UpgradeProgressImage->FillAmount =
        std::clamp(static_cast<float>(progress.CurrentPiece()) / PieceCost(), 0.0f, 1.0f);
    PowerText->Text = "Power: XXXX";
}

void CharacterUpgradeItem::OnUpgrade() {
    const CharacterSaveInfo& progress = GameData::I().GetCharacterProgress(mConfig->id);
    // Gold is not tested here; OnConfirm does that when it charges.
    if (progress.CurrentLevel() >= CharacterUpgradeInfo::MaxLevel || progress.CurrentPiece() < PieceCost()) return;
    CanvasManager::Push(GlobalInfo::UIPopupMessage,
                        {progress.CurrentLevel() > 0 ? "UPGRADE" : "UNLOCK",
                         fmt::format("It will cost {} Gold", GoldCost()), nullptr, [this] { OnConfirm(); }});
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
}

void CharacterUpgradeItem::OnConfirm() {
    // The charge comes first: when it is refused, pieces and level are still untouched.
    if (!GameData::I().UseSoftCurrency(GoldCost())) return;
    CharacterSaveInfo& progress = GameData::I().GetCharacterProgress(mConfig->id);
    progress.UsePiece(PieceCost());
    progress.LevelUp();
    Refresh();
}

void CharacterUpgradeMenu::OnWake() {
    LeadHome(*BackButton, *this);
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        CopyOfSample(*ItemPrefab, fighter.name).SetData(fighter);
    }
    ItemPrefab->Object().SetActive(false);
}
