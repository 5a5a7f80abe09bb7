/*
 * Drives the home screen: its buttons open other screens, and one promo button shows a single
 * offer at a time. Each Init sets the pack buttons and promo cards, may suggest a pack, and picks
 * the offer. While the screen is enabled, events about packs, daily rewards, ad gifts and unlocked
 * fighters redo the parts they affect. A click acts on the offer picked last, held in
 * mCurrentBonusPromoType, and then picks again. Which video offers are still allowed is static
 * state, so it outlives any one instance.
 */
#include "menus/home/MainMenu.h"

#include "battle/tutorial/TutorialManager.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/home/MainMenu_BigPromo.h"
#include "menus/shop/ShopMenu.h"
#include "menus/store/IAPStoreFreeItem.h"
#include "menus/store/OfferPopups.h"
#include "platform/Application.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace {

constexpr int VISITS_PER_SUGGESTION = 3;
constexpr float SUGGESTION_DELAY = 0.001f;
constexpr float NOTIFICATION_DELAY = 0.1f;
constexpr int MOST_ADS_FOR_PROMO_FIGHTER = 2;

struct Caption {
    std::string_view Plain, WithVideo;
};

/// By `PromoBonusType`.
constexpr std::array<Caption, IndexOf(MainMenu::PromoBonusType::NUM)> CAPTIONS = {{{"Daily Gift", ""},
                                                                                   {"Free Coin", ""},
                                                                                   {"Free Diamond", ""},
                                                                                   {"", "Free\nDiamond"},
                                                                                   {"", "Free\nHeroes"},
                                                                                   {"", "Super\nGift"},
                                                                                   {"", ""}}};

void ShowOrHide(Label& label, std::string_view text) {
    label.Text = text;
    label.Object().SetActive(!text.empty());
}

}  // namespace

REGISTER_COMPONENT(MainMenu)

void MainMenu::OnStart() {
    const auto wire = [this](Button& button, Action action) {
        OnClick(button, this, MenuSoundIndex::CLICK, std::move(action));
    };
    // The inner lambda copies its captures, since params is gone by the time of the click. The
    // name is copied only as a pointer, so its text must outlive the button.
    const auto opens = [](const char* screen, const MenuParams& params = {}) {
        return [=] { CanvasManager::Push(screen, params); };
    };
    wire(*StartButton, [this] {
        CanvasManager::Push(GlobalInfo::UIMenuGameMode);
        Pop();
    });
    wire(*ShopButton, [this] {
        ShopMenu::OpenFromHome();
        Pop();
    });
    wire(*DailyTask, opens(GlobalInfo::UIPopupDailyTask));
    wire(*CasinoButton, opens(GlobalInfo::UIMenuCasino));
    wire(*SettingButton, opens(GlobalInfo::UIPopupSetting));
    using enum SpecialPackPopup::eSpecialPackType;
    // The using enum above brings in a RemoveAds enumerator that hides the button of that name, so
    // the button needs this->, while the one in braces is the pack type.
    wire(*this->RemoveAds, opens(GlobalInfo::UIPopupSpecialPack, {RemoveAds}));
    wire(*DoubleGoldButton, opens(GlobalInfo::UIPopupSpecialPack, {x2Gold}));
    wire(*DoubleDiamondButton, opens(GlobalInfo::UIPopupSpecialPack, {x2Diamond}));
    wire(*PromoBonusButton, [this] { OnPromoBonusClicked(); });
}

void MainMenu::OnEnable() {
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, [this] {
        UpdatePromoPackVisibility();
        UpdateSpecialPack();
    });
    DailyTaskManager::EventDailyRewardUpdated.Subscribe(this, &MainMenu::UpdatePromoBonus);
    GameData::EventOnAdsGiftClaimed.Subscribe(this, &MainMenu::UpdatePromoBonus);
    GameData::EventOnCharacterUnlocked.Subscribe(this, &MainMenu::UpdatePromoBonus);

    // exchange gives back the old value, so the session is tracked and the notification check
    // started only at the first enabling in a run. The subscriptions stand above this return
    // because each enabling needs them again after OnDisable.
    if (std::exchange(HasVisitMainMenu, true)) return;
    GameTracking::TrackGameSession();
    StartRoutine(Utility::CRDelayFunction(NOTIFICATION_DELAY, [] { GameManager::I().CheckNotificationReturn(); }));
}

void MainMenu::OnDisable() {
    IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this);
    DailyTaskManager::EventDailyRewardUpdated.Unsubscribe(this);
    GameData::EventOnAdsGiftClaimed.Unsubscribe(this);
    GameData::EventOnCharacterUnlocked.Unsubscribe(this);
}

// Polls, so a pending tutorial step starts in whichever frame this menu is the current one of the
// popup layer and no tutorial is running. The range check comes first because the stored number is
// cast to Step, and NUM itself is not a step.
void MainMenu::OnFrame() {
    using Step = TutorialManager::eTutorialUIStep;
    const int step = GameData::I().GetTutorialStep();
    if (step < 0 || step >= IndexOf(Step::NUM) || !GameData::I().IsDoneTutorial()) return;
    if (CanvasManager::GetCurrentMenu(eUILayer::Popup) == this && !TutorialManager::I().OnTutorial)
        TutorialManager::I().StartUITutorial(Step(step));
}

void MainMenu::Init(const MenuParams& /*initParams*/) {
    // The random choice is kept only in which button is active. UpdateSpecialPack reads it from
    // there, so it has to run after these lines.
    const bool offerGold = Random::Int(0, 2) == 0;
    DoubleGoldButton->Object().SetActive(offerGold);
    DoubleDiamondButton->Object().SetActive(!offerGold);
    UpdateSpecialPack();
    // A pack may have been bought on another screen, while this one heard nothing.
    UpdatePromoPackVisibility();
    AdsManager::I().HideBanner();
    // The count is tested before it goes up, so calls 1, 4 and 7 of Init on this instance may
    // suggest a pack. A negative id in the team's first slot skips the suggestion but still uses
    // up the turn.
    if (mVisitCount++ % VISITS_PER_SUGGESTION == 0 && GameData::I().LastSelectFighter()[0] >= 0) SuggestPack();
    UpdatePromoBonus();
}

void MainMenu::HandleSafeChoice() {
    // The null keeps the No slot filled: four parameters make the popup a question with Yes and
    // No, where three would give a single OK that quits.
    CanvasManager::Push(GlobalInfo::UIPopupMessage,
                        {"Quit Game", "Do you want to exit game?", nullptr, [] { Application::Quit(); }});
}

void MainMenu::SuggestPack() {
    std::vector<std::string> packs = {GameIAP::StarterPack, GameIAP::VillainPack, GameIAP::UltraPack,
                                      GameIAP::HeroicPack, GameIAP::UniversalPack};
    std::erase_if(packs, [](const std::string& pack) { return GameIAP::I().IsPackOwned(pack); });
    if (GameIAP::I().FirstPurchaseBonus()) packs.emplace_back(GameIAP::FirstPurchasePack);
    if (packs.empty()) return;
    // The list is captured by copy because it must outlast this call; the pick is made only when
    // the delay ends.
    StartRoutine(Utility::CRDelayFunction(SUGGESTION_DELAY, [packs] { IAPPackPopup::Offer(Random::Pick(packs)); }));
}

void MainMenu::UpdateSpecialPack() const {
    RemoveAds->Object().SetActive(!AdsManager::I().IsAdsRemoved());
    // The offer on show stays until it is bought, and then makes way for the other.
    const bool lacksGold = !GameIAP::I().IsDoubleGold(), lacksDiamond = !GameIAP::I().IsDoubleDiamond();
    // With both lacking, the active button keeps its place. If gold was active and is bought,
    // lacksGold turns false and diamond shows; if diamond is bought instead, !lacksDiamond brings
    // gold back. With both owned, neither shows.
    const bool offerGold = lacksGold && (DoubleGoldButton->Object().IsActive() || !lacksDiamond);
    DoubleGoldButton->Object().SetActive(offerGold);
    DoubleDiamondButton->Object().SetActive(lacksDiamond && !offerGold);
}

void MainMenu::InitPromoPack() const {
    for (const auto& card : BigPromo) card->Object().SetActive(false);
}

void MainMenu::UpdatePromoPackVisibility() const {
    for (const auto& card : BigPromo) card->Object().SetActive(!GameIAP::I().IsPackOwned(card->PackName));
}

void MainMenu::EndAdsDiamondOffer() {
    SetCurrentBonusPromoStatus(PromoBonusType::AdsDiamond, false);
    if (const auto home = CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain).As<MainMenu>())
        home->UpdatePromoBonus();
}

int MainMenu::HasPromoFreeChar() {
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        if (fighter.price_type == CurrencyType::ADS && fighter.unlock_price <= MOST_ADS_FOR_PROMO_FIGHTER &&
            !GameData::I().IsUnlockedFighter(fighter.id))
            return fighter.id;
    }
    // Reached only when no fighter fits. Ending the offer here lets MostPressingOffer skip the
    // search from then on, unless something allows AdsCharacter again.
    SetCurrentBonusPromoStatus(PromoBonusType::AdsCharacter, false);
    return NO_FIGHTER;
}

// The first test that holds wins, so the order of the lines is the priority. NUM means that
// nothing is left to offer.
MainMenu::PromoBonusType MainMenu::MostPressingOffer() {
    using enum PromoBonusType;
    if (DailyTaskManager::I().HasDailyReward()) return DailyReward;
    if (IAPStoreFreeItem::IsReady(RewardType::ZENIE)) return FreeCoin;
    if (IAPStoreFreeItem::IsReady(RewardType::DIAMOND)) return FreeDiamond;
    if (AdsManager::I().IsRewardAvailable() && MayAdvertise(AdsDiamond)) return AdsDiamond;
    if (MayAdvertise(AdsCharacter) && HasPromoFreeChar() >= 0) return AdsCharacter;
    if (GameData::I().CanClaimAdsGift()) return AdsGift;
    return GameIAP::I().IsPackOwned(GameIAP::StarterPack) ? NUM : StarterPack;
}

void MainMenu::UpdatePromoBonus() {
    mCurrentBonusPromoType = MostPressingOffer();
    PromoBonusArea->SetActive(mCurrentBonusPromoType != PromoBonusType::NUM);
    // NUM would index one past the last caption, so it must leave before the lookups below.
    if (!PromoBonusArea->IsActive()) return;
    ShowOnly(PromoTypeImage, IndexOf(mCurrentBonusPromoType));
    const Caption& caption = CAPTIONS.at(IndexOf(mCurrentBonusPromoType));
    ShowOrHide(*PromoBonusText, caption.Plain);
    ShowOrHide(*AdsPromoBonusText, caption.WithVideo);
}

void MainMenu::OnPromoBonusClicked() {
    const auto goToShop = [this](ShopMenu::eShopMenuType tab) {
        Pop();
        ShopMenu::OpenFromHome({tab});
    };
    switch (mCurrentBonusPromoType) {
        using enum PromoBonusType;
        case DailyReward: CanvasManager::Push(GlobalInfo::UIPopupDailyGift); break;
        case FreeCoin: goToShop(ShopMenu::eShopMenuType::Gold); break;
        case FreeDiamond: goToShop(ShopMenu::eShopMenuType::Diamond); break;
        case AdsDiamond: CanvasManager::Push(GlobalInfo::UIPopupAdsDiamond); break;
        case AdsCharacter:
            // Searches again, since the fighter may have been unlocked after the offer was picked.
            // A negative id opens nothing, and the update below picks another offer.
            if (const int id = HasPromoFreeChar(); id >= 0) CanvasManager::Push(GlobalInfo::UIPopupBuyFighter, {id});
            break;
        case AdsGift: CanvasManager::Push(GlobalInfo::UIPopupAdsGift); break;
        case StarterPack: IAPPackPopup::Offer(GameIAP::StarterPack); break;
        case NUM: break;
    }
    UpdatePromoBonus();
}
