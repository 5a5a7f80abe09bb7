#pragma once

#include "menus/store/IAPStoreItem.h"
#include "services/iap/GameIAP.h"

/// A screen of store cards, which it keeps up to date while it is open.
class StoreScreen : public BaseUIMenu {
public:
    Handle<Button> BackButton;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { BackButton->Click(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    IAPStoreItem::List mPackItems;

private:
    void UpdatePacks();
};
BOOST_DESCRIBE_STRUCT(StoreScreen, (BaseUIMenu), (BackButton))

/// The small store of one currency.
class MiniIAPPopup final : public StoreScreen {
private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(MiniIAPPopup, (StoreScreen), ())

/// The store of the packs that are bought once and kept.
class IAPStoreMenu final : public StoreScreen {
public:
    static constexpr std::array<const char*, 5> DurablePacks = {
        GameIAP::UniversalPack, GameIAP::UltraPack, GameIAP::VillainPack, GameIAP::HeroicPack, GameIAP::StarterPack};

    Handle<IAPStoreItem> PackItemTemplate;

    /// The durable packs that name the fighter, in the order of `DurablePacks`.
    static std::vector<const PackageInfo*> DurablePacksWith(int fighterId);
    /// Puts a card for each durable pack in the place of `pattern`, and returns them with the others of that shelf.
    static IAPStoreItem::List StockShelf(IAPStoreItem& pattern, BaseUIMenu& screen);

private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(IAPStoreMenu, (StoreScreen), (PackItemTemplate))
