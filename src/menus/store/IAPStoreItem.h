#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// What the store's cards for money and for videos share: an amount, and the bonus on top of it the first time.
class StoreEntry : public BaseUIComp {
public:
    Handle<Button> PackButton;
    /// These are optional.
    Handle<Label> RewardAmount;
    Handle<SceneObject> FirstTimeBonus_Text;
    Handle<Label> FirstTimeBonus_Amount;

protected:
    /// A `bonus` of 0 is hidden.
    void ShowAmount(int amount, int bonus) const;
};
BOOST_DESCRIBE_STRUCT(StoreEntry, (), (PackButton, RewardAmount, FirstTimeBonus_Text, FirstTimeBonus_Amount))

/// A card that sells one pack for real money. The screen that holds it calls `UpdateUI` when the packs change.
class IAPStoreItem final : public StoreEntry {
public:
    using List = std::vector<Handle<IAPStoreItem>>;

    std::string PackName;
    Handle<Label> PackUIText, PackPrice;
    Handle<Image> PackIcon;
    /// These are optional. The last two are shown and hidden with their parents.
    Handle<Label> DescriptionText, PromoPercentText, FakePromoPriceText;

    /// Purchases are reported under the identifier of `parent`.
    void SetParentMenu(Handle<BaseUIMenu> parent) { mParentMenu = parent; }
    void SetPackName(std::string packName, Handle<BaseUIMenu> parent);
    void UpdateUI();

private:
    void OnWake() override;

    void UpdatePrice();
    void UpdateDiscount() const;
    void BuyPack() const;

    Handle<BaseUIMenu> mParentMenu;
};
BOOST_DESCRIBE_STRUCT(IAPStoreItem, (StoreEntry),
                      (PackName, PackUIText, PackPrice, PackIcon, DescriptionText, PromoPercentText,
                       FakePromoPriceText))
