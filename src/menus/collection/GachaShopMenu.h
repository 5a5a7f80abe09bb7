#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// One chest of the shop. Opening it counts it as used and buying it charges its price, but it holds nothing.
class GachaChestItem final : public BaseUIComp {
public:
    /// In diamonds, by rarity.
    static constexpr std::array ChestPrices = {0, 10, 20, 40};

    CharacterRarity ChestRarity = CharacterRarity::Common;
    Handle<Button> FreeButton;
    Handle<Label> FreeRemainText;
    Handle<Button> AdsButton;
    Handle<SceneObject> BuyObject;
    Handle<Button> BuyButton_1x;
    Handle<Label> PriceText_1x;
    Handle<Button> BuyButton_10x;
    Handle<Label> PriceText_10x;

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    /// The free chest comes back, and a video becomes ready, while the shop is open.
    void OnFrame() override { Refresh(); }
    void Refresh();
    void OfferChests(Button& button, Label& priceText, int count);
};
BOOST_DESCRIBE_STRUCT(GachaChestItem, (),
                      (ChestRarity, FreeButton, FreeRemainText, AdsButton, BuyObject, BuyButton_1x, PriceText_1x,
                       BuyButton_10x, PriceText_10x))

/// The chest shop. No control of the game opens it, since the chests are empty.
class GachaShopMenu final : public BaseUIMenu {
public:
    Handle<Button> BackButton;

    void HandleSafeChoice() override { BackButton->Click(); }

private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(GachaShopMenu, (BaseUIMenu), (BackButton))

/// Marks the part of the shop with the chests that are bought.
class GachaShopMenu_Chest final : public BaseUIComp {};
BOOST_DESCRIBE_STRUCT(GachaShopMenu_Chest, (), ())

/// Marks the part of the shop with the chest that is free every day.
class GachaShopMenu_Daily final : public BaseUIComp {};
BOOST_DESCRIBE_STRUCT(GachaShopMenu_Daily, (), ())
