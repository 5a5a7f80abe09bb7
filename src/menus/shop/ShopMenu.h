#pragma once

#include "foundation/framework/BaseUIMenu.h"

class IAPStoreAdsItem;
class IAPStoreItem;
class ShopCharacterItem;

/// The shop: `{eShopMenuType, scroll position from 0 to 1}`. Whatever is left out stays as at the last visit.
class ShopMenu final : public BaseUIMenu {
public:
    enum class eShopMenuType { Heroes, Gold, Diamond, Packs, NUM };

    /// For free and casino, ad, gold and real-money, and diamond fighters.
    std::array<Sprite, 4> ShopItemBackgrounds;
    Handle<ShopCharacterItem> ShopCharacterItemTemplate;
    Handle<Label> CollectionNumber;
    std::vector<Handle<IAPStoreAdsItem>> MoneyAdsPack;
    std::vector<Handle<IAPStoreItem>> MoneyPack;
    Handle<IAPStoreItem> PackItemTemplate;
    Handle<Button> BackButton;
    std::vector<Handle<Button>> TabButton;
    /// Two for each tab: unselected, then selected.
    std::vector<Handle<Image>> ImageTabButton;
    std::vector<Handle<SceneObject>> TabContent;

    /// Opens the shop so that its back button leads to the home screen.
    static void OpenFromHome(const MenuParams& initParams = {});

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { BackButton->Click(); }
    /// The screen that the back button pushes, for this visit only.
    void SetBackMenu(std::string name) { mBackMenuName = std::move(name); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateFighterCards();
    void OnTabChange(eShopMenuType tab);
    void UpdatePacks();
    void OnBack();

    eShopMenuType mCurrentMenu = eShopMenuType::Heroes;
    std::string mBackMenuName;
    std::vector<Handle<ShopCharacterItem>> mShopItem;
    std::vector<Handle<IAPStoreItem>> mPackItems;
};
BOOST_DESCRIBE_STRUCT(ShopMenu, (BaseUIMenu),
                      (ShopItemBackgrounds, ShopCharacterItemTemplate, CollectionNumber, MoneyAdsPack, MoneyPack,
                       PackItemTemplate, BackButton, TabButton, ImageTabButton, TabContent))
