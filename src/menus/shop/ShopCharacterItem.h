#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "menus/shop/FighterStats.h"

/// A fighter's card: portrait, stats, and the button that unlocks them.
class ShopCharacterItem final : public BaseUIComp, public FighterStats {
public:
    Handle<Image> BackgroundImage, CharacterImage;
    /// Both by `CurrencyType`.
    std::vector<Handle<Button>> BuyButton;
    std::vector<Handle<Label>> PriceText;
    Handle<Label> CharacterName;
    Handle<SceneObject> UnlockedObject;

    /// The store's product for one fighter of that price tier.
    static std::string GetSinglePackName(int tier);

    /// Null before `SetData`.
    const ConfigFighterRecord* Config() const { return mConfig; }
    /// Purchases are reported under the identifier of `parentMenu`. A card can be given another fighter at any time.
    void SetData(const ConfigFighterRecord& record, Handle<BaseUIMenu> parentMenu);
    void UpdateProgress();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void UpdateUnlocked() const;
    void OnClicked();

    const ConfigFighterRecord* mConfig = nullptr;
    Handle<BaseUIMenu> mParentMenu;
};
BOOST_DESCRIBE_STRUCT(ShopCharacterItem, (FighterStats),
                      (BackgroundImage, CharacterImage, BuyButton, PriceText, CharacterName, UnlockedObject))
