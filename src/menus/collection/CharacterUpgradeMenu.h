#pragma once

#include "foundation/framework/BaseUIMenu.h"

struct ConfigFighterRecord;

/// One fighter's card, on which pieces and gold unlock the fighter or raise their level.
class CharacterUpgradeItem final : public BaseUIComp {
public:
    /// By `CharacterRarity`.
    std::vector<Sprite> BackgroundSprite;
    Handle<Button> UnlockButton;
    Handle<Image> UnlockProgressImage;
    Handle<Label> UnlockProgressText;
    Handle<Button> UpgradeButton;
    Handle<Image> UpgradeProgressImage;
    Handle<Label> UpgradeProgressText;
    Handle<SceneObject> MaxObject;
    Handle<Image> Background, CharacterImage;
    Handle<Label> CharacterName, PowerText, RarityText;

    void SetData(const ConfigFighterRecord& fighter);

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    int PieceCost() const;
    int GoldCost() const;
    void OnUpgrade();
    void OnConfirm();

    const ConfigFighterRecord* mConfig = nullptr;
};
BOOST_DESCRIBE_STRUCT(CharacterUpgradeItem, (),
                      (BackgroundSprite, UnlockButton, UnlockProgressImage, UnlockProgressText, UpgradeButton,
                       UpgradeProgressImage, UpgradeProgressText, MaxObject, Background, CharacterImage, CharacterName,
                       PowerText, RarityText))

/// A card for every fighter. No control of the game opens it, since nothing grants pieces.
class CharacterUpgradeMenu final : public BaseUIMenu {
public:
    Handle<CharacterUpgradeItem> ItemPrefab;
    Handle<Button> BackButton;

    void HandleSafeChoice() override { BackButton->Click(); }

private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(CharacterUpgradeMenu, (BaseUIMenu), (ItemPrefab, BackButton))
