/*
 * Runs three popups that lead to a purchase: one pack out of a list, one permanent perk, and the
 * first-purchase bonus. The first two keep the id of the pack on show in `mPackName`, set by
 * `Init` before anything is drawn, and buy whatever it holds at the click. The bonus popup sells
 * nothing itself but passes the player on to a pack popup or to the shop.
 */
#include "menus/store/OfferPopups.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/ExtensionMethods.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"
#include "menus/shop/ShopMenu.h"
#include "menus/store/PackTexts.h"

namespace {

struct SpecialPack {
    const char* Title;
    const char* Text;
    const char* Id;
};

// Must stay in the order of `eSpecialPackType`, since the enum's value is the index: `x2Gold` is 1
// and picks "X2 GOLD".
constexpr std::array<SpecialPack, 3> SPECIAL_PACKS = {
    {{"REMOVE ADS", "Remove annoying ads!", GameIAP::RemoveAdsPack},
     {"X2 GOLD", "Permanent x2 gold reward!", GameIAP::x2GoldPack},
     {"X2 DIAMOND", "Permanent x2 diamond reward!", GameIAP::x2DiamondPack}}};

bool IsForSale(std::string_view pack) {
    return !GameIAP::I().IsPackOwned(std::string(pack));
}

// A purchase that fails leaves the popup open for another try. The callback holds `popup` by
// reference, so the popup object has to outlive the purchase.
void BuyAndClose(BaseUIMenu& popup, const std::string& pack) {
    const auto closeIfBought = [&popup](bool success, const std::string& /*text*/) {
        if (success) popup.Pop();
    };
    GameIAP::I().PurchaseItem(pack, closeIfBought, popup.UIIdentifier);
}

/// The fighters that a pack names; for the pack of them all, the dearest few.
std::vector<int> FightersToShow(const PackageInfo& pack) {
    std::vector<int> ids;
    for (const RewardInfo& line : pack.Rewards) {
        if (line.Name == RewardName::CHARACTER) ids.push_back(line.Amount);
        if (line.Name != RewardName::ALL_FIGHTERS) continue;
        // Inserting at the front reverses the list, so its last fighters come first and get the
        // portraits when there are fewer of those than fighters.
        for (const auto* fighter : ConfigDataManager::fightertypeList[CurrencyType::REAL_MONEY])
            ids.insert(ids.begin(), fighter->id);
    }
    return ids;
}

}  // namespace

REGISTER_COMPONENT(IAPPackPopup)
REGISTER_COMPONENT(SpecialPackPopup)
REGISTER_COMPONENT(FirstPurchasePopup)

void IAPPackPopup::Offer(const std::string& packName) {
    // The first-purchase pack is not in `sPackList` and has a popup without parameters.
    if (packName == GameIAP::FirstPurchasePack) {
        CanvasManager::Push(GlobalInfo::UIPopupFirstPurchase);
    } else {
        CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {packName});
    }
}

void IAPPackPopup::OnWake() {
    OnClick(*ButtonBack, this, MenuSoundIndex::BACK, [this] {
        Pop();
        // The popup is closed first, so the action may open another screen. The exchange empties
        // `mNoCallback` before the call, so one `Init` leads to one run at most. The buying path
        // does not come through here.
        if (const Action callback = std::exchange(mNoCallback, nullptr)) callback();
    });
    OnClick(*ButtonBuy, this, MenuSoundIndex::CLICK, [this] { BuyAndClose(*this, mPackName); });
    NextPackButton->Clicked.Subscribe(this, [this] { Cycle(1); });
    PreviousPackButton->Clicked.Subscribe(this, [this] { Cycle(-1); });
}

void IAPPackPopup::Init(const MenuParams& initParams) {
    mPackName = initParams.TextAt(0);
    mNoCallback = initParams.ActionAt(1);
    // A pack outside the list is still shown, but leaves `mCurrentPackId` as it was, and the
    // arrows go on from there.
    if (const auto* listed = std::ranges::find(sPackList, mPackName); listed != sPackList.end())
        mCurrentPackId = static_cast<int>(listed - sPackList.begin());
    ShowPack();

    // The pack on show is counted too if it is for sale, so the arrows need at least two packs
    // that are not owned.
    const bool hasOthers = std::ranges::count_if(sPackList, IsForSale) > 1;
    NextPackButton->Object().SetActive(hasOthers);
    PreviousPackButton->Object().SetActive(hasOthers);
}

void IAPPackPopup::Cycle(int step) {
    constexpr int COUNT = sPackList.size();
    for (int tries = 0; tries < COUNT; ++tries) {
        // Adding `COUNT` keeps the sum from going negative: from 0, a step of -1 gives (0 - 1 + 5)
        // % 5 = 4. If every pack is owned, the fifth try comes back to the starting index and the
        // loop ends there.
        mCurrentPackId = (mCurrentPackId + step + COUNT) % COUNT;
        mPackName = sPackList[mCurrentPackId];
        if (IsForSale(mPackName)) break;
    }
    ShowPack();
}

void IAPPackPopup::ShowPack() const {
    const PackageInfo& pack = PackOf(mPackName);
    TitleText->Text = pack.Title;
    ShowPriceOrOwned(*ButtonBuy, *PriceText, mPackName);
    DescriptionText->Text = pack.Description;
    PackImage->Picture = pack.Icon;

    const std::vector<int> fighters = FightersToShow(pack);
    for (std::size_t i = 0; i < FighterImages.size(); ++i) {
        // Each portrait is hidden together with its parent when the pack has no fighter for it;
        // fighters beyond the last portrait are not shown.
        FighterImages[i]->Object().Parent()->SetActive(i < fighters.size());
        if (i < fighters.size())
            StandPortrait(*FighterImages[i], ConfigDataManager::Fighter(fighters[i]).avatar_full, 1);
    }

    // With both of these set, `FakePromoPriceText` must be set as well.
    if (!PromotionHolder || !PromoPercentText) return;
    PromotionHolder->SetActive(IsForSale(mPackName) && GameIAP::GetPackPercentOff(mPackName) > 0);
    PromoPercentText->Text = DiscountText(mPackName);
    FakePromoPriceText->Text = FakePriceText(mPackName);
}

void SpecialPackPopup::OnWake() {
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] { Pop(); });
    OnClick(*BuyButton, this, MenuSoundIndex::CLICK, [this] { BuyAndClose(*this, mPackName); });
}

void SpecialPackPopup::Init(const MenuParams& initParams) {
    const int type = IndexOf(initParams.Get<eSpecialPackType>(0));
    // `at` throws on a type that has no entry in the table.
    const SpecialPack& pack = SPECIAL_PACKS.at(type);
    mPackName = pack.Id;
    ShowOnly(PromoImage, type);
    PromoTitle->Text = pack.Title;
    PromoText->Text = pack.Text;
    ShowPriceOrOwned(*BuyButton, *PriceText, mPackName);
}

void FirstPurchasePopup::OnWake() {
    OnClick(*ButtonBack, this, MenuSoundIndex::BACK, [this] { Pop(); });
    OnClick(*ButtonBuy, this, MenuSoundIndex::CLICK, [this] { GoToPack(); });
    // The texts do not depend on any parameter, so they are filled once here and there is no
    // `Init`.
    BonusAmountText->Text = fmt::format("+{}", PackOf(GameIAP::FirstPurchasePack).Rewards.at(0).Amount);
    DescriptionText->Text =
        "Recruit <color=yellow>VOR</color> for <color=yellow>FREE</color> on your first\n"
        "recharge and claim fantastic rewards!";
}

void FirstPurchasePopup::GoToPack() {
    // A copy, because the list itself is constant. Taking the first unowned pack after the shuffle
    // makes a random choice among those still for sale.
    auto packs = IAPPackPopup::sPackList;
    IListExtensions::Shuffle(packs);
    if (const auto* pack = std::ranges::find_if(packs, IsForSale); pack != packs.end()) {
        CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {*pack});
    } else {
        // The shop's back button pushes the home screen, which must not find itself still open.
        CanvasManager::PopAllLayer(eUILayer::Menu);
        ShopMenu::OpenFromHome({ShopMenu::eShopMenuType::Packs, 0.0f});
    }
    Pop();
}
