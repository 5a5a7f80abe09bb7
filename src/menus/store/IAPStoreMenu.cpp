/*
 * Gathers the cards of a store screen and keeps them in step with the catalogue. `OnWake` of each
 * screen fills `mPackItems`; `Init` and every refresh event then redraw that list, and the
 * subscription lasts only while the screen is enabled. The full store first makes its cards by
 * cloning a template, the small one takes those it finds.
 */
#include "menus/store/IAPStoreMenu.h"

#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"
#include "menus/store/IAPStoreAdsItem.h"

REGISTER_COMPONENT(MiniIAPPopup)
REGISTER_COMPONENT(IAPStoreMenu)

void StoreScreen::Init(const MenuParams& /*initParams*/) {
    for (const auto& item : Object().GetAllInChildren<IAPStoreAdsItem>()) item->ParentLocation = UIIdentifier;
    UpdatePacks();
}

void StoreScreen::OnEnable() {
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &StoreScreen::UpdatePacks);
}

void StoreScreen::OnDisable() {
    IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this);
}

void StoreScreen::UpdatePacks() {
    for (const auto& item : mPackItems) item->UpdateUI();
}

void MiniIAPPopup::OnWake() {
    // Inactive cards are included because a card may have hidden itself, as the first-purchase
    // card does.
    mPackItems = Object().GetAllInChildren<IAPStoreItem>(Inactive::Include);
    for (const auto& item : mPackItems) item->SetParentMenu(this);
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] { Pop(); });
}

std::vector<const PackageInfo*> IAPStoreMenu::DurablePacksWith(int fighterId) {
    const auto grants = [&](const RewardInfo& line) {
        return line.Name == RewardName::CHARACTER && line.Amount == fighterId;
    };
    std::vector<const PackageInfo*> packs;
    for (const char* id : DurablePacks) {
        const PackageInfo* pack = GameIAP::I().FindPackage(id);
        // An id that the catalogue lacks is skipped. In a CHARACTER line `Amount` holds the
        // fighter's id.
        if (pack && std::ranges::any_of(pack->Rewards, grants)) packs.push_back(pack);
    }
    return packs;
}

IAPStoreItem::List IAPStoreMenu::StockShelf(IAPStoreItem& pattern, BaseUIMenu& screen) {
    const Handle<SceneObject> shelf = pattern.Object().Parent();
    IAPStoreItem::List items = shelf->GetAllInChildren<IAPStoreItem>(Inactive::Include);
    // The pattern is a child of the shelf as well, but it is no card for sale.
    std::erase(items, &pattern);
    for (const auto& item : items) item->SetParentMenu(&screen);

    for (const char* pack : DurablePacks) {
        const Handle<SceneObject> card = pattern.Object().Clone(shelf);
        card->Name = pack;
        // Each clone takes the pattern's index and pushes the pattern one further, which keeps the
        // order of `DurablePacks`: a pattern at 2 leaves the five cards at 2 to 6 and itself at 7.
        card->SetSiblingIndex(pattern.Object().SiblingIndex());
        items.emplace_back(card->Get<IAPStoreItem>())->SetPackName(pack, &screen);
    }
    pattern.Object().SetActive(false);
    return items;
}

void IAPStoreMenu::OnWake() {
    mPackItems = StockShelf(*PackItemTemplate, *this);
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] {
        CanvasManager::Push(GlobalInfo::UIMenuShop);
        Pop();
    });
}
