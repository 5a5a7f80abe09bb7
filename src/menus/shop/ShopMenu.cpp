/*
 * Builds and runs the shop screen. `OnWake` clones a card for each fighter and stocks the shelf of
 * packs; `Init` then picks the tab, and `OnTabChange` does all the switching and refreshes what
 * the open tab shows. `mCurrentMenu` carries the last tab over to a visit that names none, while
 * `mBackMenuName` is used up by one press of the back button.
 */
#include "menus/shop/ShopMenu.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"
#include "menus/shop/ShopCharacterItem.h"
#include "menus/store/IAPStoreAdsItem.h"
#include "menus/store/IAPStoreMenu.h"

namespace {

constexpr auto AD_LOCATION = "Shop_Money";
// A back menu whose name has fewer characters is ignored, and the home screen is pushed instead.
constexpr std::size_t SHORTEST_MENU_NAME = 3;

/// An index into `ShopItemBackgrounds`, or nothing for a card that keeps its own.
std::optional<int> BackgroundOf(const ConfigFighterRecord& fighter) {
    // Tested first, so a free fighter gets index 0 whatever the price type says.
    if (fighter.IsFree()) return 0;
    switch (fighter.price_type) {
        case CurrencyType::CASINO: return 0;
        case CurrencyType::ADS: return 1;
        case CurrencyType::ZENIE:
        case CurrencyType::REAL_MONEY: return 2;
        case CurrencyType::DIAMOND: return 3;
        case CurrencyType::WIN: break;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(ShopMenu)

void ShopMenu::OpenFromHome(const MenuParams& initParams) {
    CanvasManager::Push(GlobalInfo::UIMenuShop, initParams).As<ShopMenu>()->SetBackMenu(GlobalInfo::UIMenuMain);
}

void ShopMenu::OnWake() {
    CreateFighterCards();
    for (const auto& item : MoneyPack) item->SetParentMenu(this);
    mPackItems = IAPStoreMenu::StockShelf(*PackItemTemplate, *this);
    // A button's index is taken as the enum value, so `TabButton` must keep the order of
    // `eShopMenuType`.
    for (int tab = 0; tab < std::ssize(TabButton); ++tab)
        OnClick(*TabButton[tab], this, MenuSoundIndex::CLICK, [this, tab] { OnTabChange(eShopMenuType(tab)); });
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] { OnBack(); });
    CollectionNumber->Object().SetActive(false);
}

void ShopMenu::OnStart() {
    // Each item puts this in front of its reward type to name the place where the video was
    // offered.
    for (const auto& item : MoneyAdsPack) item->ParentLocation = AD_LOCATION;
}

void ShopMenu::OnEnable() {
    // Pack data can be refreshed while the shop is open, and the shown packs then have to be
    // redrawn.
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &ShopMenu::UpdatePacks);
}

void ShopMenu::OnDisable() {
    IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this);
}

void ShopMenu::CreateFighterCards() {
    SceneObject& pattern = ShopCharacterItemTemplate->Object();
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        const auto card = mShopItem.emplace_back(pattern.Clone(pattern.Parent())->Get<ShopCharacterItem>());
        card->Object().Name = fighter.name;
        card->SetData(fighter, this);
        if (const auto index = BackgroundOf(fighter)) card->BackgroundImage->Picture = ShopItemBackgrounds.at(*index);
    }
    pattern.SetActive(false);

    // Sorting moves only the handles, so the objects are then given sibling indices in the same
    // order. The lowest `SortPriority` comes first.
    std::ranges::sort(mShopItem, {}, [](const auto& card) { return card->Config()->SortPriority; });
    for (int place = 0; const auto& card : mShopItem) card->Object().SetSiblingIndex(place++);
}

void ShopMenu::Init(const MenuParams& initParams) {
    // Without a first parameter this opens the current tab again, which still refreshes its
    // contents.
    OnTabChange(initParams.GetOr(0, mCurrentMenu));
    if (const float* position = initParams.Find<float>(1)) {
        const auto shelf = TabContent.at(IndexOf(mCurrentMenu))->GetInChildren<ScrollView>();
        // The tab has only just been shown, so the layout is brought up to date before `Range` is
        // read. A position of 0.5 then scrolls halfway down that range.
        Layout::ArrangeAll();
        shelf->ScrollTo(*position * shelf->Range());
    }
}

void ShopMenu::OnTabChange(eShopMenuType tab) {
    // Rejected before anything is changed, so the tab that was open stays open. NUM is a count and
    // not a tab.
    if (IndexOf(tab) < 0 || tab >= eShopMenuType::NUM) {
        Log::Error("The shop has no tab {}", IndexOf(tab));
        return;
    }
    mCurrentMenu = tab;
    ShowOnly(TabContent, IndexOf(tab));
    for (std::size_t i = 0; i < TabButton.size(); ++i) {
        const bool isOpen = eShopMenuType(i) == tab;
        // The open tab's button cannot be pressed again.
        TabButton[i]->Interactable = !isOpen;
        // Images come in pairs, so tab 2 uses index 4 while unselected and index 5 while selected.
        ImageTabButton.at(2 * i)->Object().SetActive(!isOpen);
        ImageTabButton.at(2 * i + 1)->Object().SetActive(isOpen);
    }
    if (tab == eShopMenuType::Heroes) {
        // Progress towards a fighter may have moved since the tab was last open, so the labels are
        // written again.
        for (const auto& card : mShopItem) card->UpdateProgress();
    } else {
        UpdatePacks();
    }
}

void ShopMenu::UpdatePacks() {
    for (const auto& item : MoneyPack) item->UpdateUI();
    for (const auto& item : mPackItems) item->UpdateUI();
}

void ShopMenu::OnBack() {
    // Taken and cleared in one step, so that the name does not carry over to the next visit.
    const std::string name = std::exchange(mBackMenuName, "");
    CanvasManager::Push(name.size() >= SHORTEST_MENU_NAME ? name : GlobalInfo::UIMenuMain);
    Pop();
}
