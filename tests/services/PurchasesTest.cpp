/*
 * Puts purchases through the shop from request to reward and judges them by what the game is left
 * with. A request opens a store dialog, and a tap, a key press or the back button answers it. The
 * result then shows in the callback outcomes kept by the fixture, in the currencies and purchase
 * counts of GameData, and in the reported events. How the store answers a sale can be set through
 * Services().Purchases.Manner, which must be done before the request.
 */
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Input.h"
#include "services/ads/AdsManager.h"
#include "services/iap/GameIAP.h"
#include "support/GameFixture.h"

using Sdk::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

const std::string GOLD_PACK = "com.dralvenk.goldpack1";

class Purchases : public GameFixture {
protected:
    // Leaves the request unanswered, so a test can tap, go back or wait. The callback writes to
    // the fixture, so an answer that comes seconds later is still recorded, in order of arrival.
    void Ask(const std::string& id) {
        GameIAP::I().PurchaseItem(
            id, [this](bool success, const std::string&) { mOutcomes.push_back(success); }, "here");
        StepFrames(4);
    }

    void Buy(const std::string& id) {
        Ask(id);
        Tap("Buttons/Yes");
    }

    std::vector<bool> mOutcomes;
};

TEST_F(Purchases, TheFirstIsTripledBringsTheBonusAndIsSavedAtOnce) {
    Boot();
    Buy(GOLD_PACK);
    Buy(GOLD_PACK);
    EXPECT_THAT(mOutcomes, ElementsAre(true, true));
    // The first pack counts three times and the second once: 3 * 500 + 500 = 2000. The 100 hard
    // currency comes once, from the first purchase.
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 4 * 500);
    EXPECT_EQ(GameData::I().GetHardCurrency(), 100);
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(29));
    EXPECT_FALSE(GameData::I().DataChanged);
    EXPECT_THAT(Events(), Contains(StartsWith("IAP_BOUGHT")).Times(2));
    EXPECT_THAT(Events("attribution"),
                Contains(R"(af_purchase{"af_revenue":"0.99","af_currency":"USD","af_content_type":"Consumable",)"
                         R"("af_content_id":"com.dralvenk.goldpack1","af_price":"0.99","af_quantity":"1"})"));
}

TEST_F(Purchases, PacksBecomeOwnedThroughTheirLinesAndAreThenNotReportedAgain) {
    Boot();
    for (const int id : {3, 4, 12}) GameData::I().UnlockFighter(id, FighterUnlockReason::ZENIE, "here");
    // Unlocking these three fighters is enough to own the pack, though it has not been bought.
    EXPECT_TRUE(GameIAP::I().IsPackOwned(GameIAP::StarterPack));
    Buy(GameIAP::StarterPack);
    GameData::I().SetLastBuySingleFighter(14);
    Buy(GameIAP::SingleFighterPack);
    EXPECT_THAT(Events(), Contains(R"(SINGLE_PACK{"name":"Rimeld"})"));
    EXPECT_FALSE(GameIAP::I().IsPackOwned(GameIAP::SingleFighterPack) || GameIAP::I().IsPackOwned(GameIAP::HeroicPack));

    Buy(GameIAP::UniversalPack);
    // Buying the universal pack alone makes the other three owned as well.
    for (const char* id : {GameIAP::UniversalPack, GameIAP::HeroicPack, GameIAP::RemoveAdsPack, GameIAP::BoosterPack}) {
        EXPECT_TRUE(GameIAP::I().IsPackOwned(id)) << id;
    }
    Buy(GameIAP::StarterPack);
    // Four packs have been bought by now but two reports are expected: the starter pack was
    // already owned both times.
    EXPECT_THAT(Events(), Contains(StartsWith("IAP_BOUGHT")).Times(2));
    Buy(GameIAP::x2DiamondPack);
    EXPECT_EQ(RewardData(RewardType::DIAMOND, 5).CurrentAmount(), 10);
    EXPECT_EQ(RewardData(RewardType::ZENIE, 5).CurrentAmount(), 5);
}

TEST_F(Purchases, ATripleClickOnBuyBuysOnePack) {
    Boot();
    CanvasManager::Push(GlobalInfo::UIPopupDiamondIAP);
    Tap("Pack1/Buy");
    const Handle<SceneObject> dialogBuy = Find("StoreDialog/Panel/Buttons/Yes");
    ASSERT_TRUE(dialogBuy);
    // Taken before the first click, because the dialog may be gone by the second. The later clicks
    // then land on whatever lies beneath it.
    const Vec2 buy = dialogBuy->WorldRect().Centre();
    for (int click = 0; click < 3; ++click) {
        Input::FingerDown(0, buy);
        StepFrames();
        Input::FingerUp(0, buy);
        StepFrames();
    }
    StepSeconds(1);
    EXPECT_FALSE(Find("StoreDialog"));
    // One first purchase: 50 tripled to 150, and the bonus of 100. A second sale would add to
    // this.
    EXPECT_EQ(GameData::I().GetHardCurrency(), 3 * 50 + 100);
    EXPECT_EQ(GameData::I().GetPurchaseTime("com.dralvenk.diamondpack3"), 0);
    EXPECT_THAT(Events(), Contains(StartsWith("IAP_BOUGHT")).Times(1));
}

TEST_F(Purchases, EnterPressedQuicklyLeadsOnlyAsFarAsTheStoreAndThenBuysOnce) {
    Boot();
    CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {GameIAP::StarterPack});
    const auto pressEnter = [] {
        StepSeconds(0.5);
        for (int press = 0; press < 6; ++press) {
            Input::KeyDown("Return");
            StepFrames();
            Input::KeyUp("Return");
            StepFrames();
        }
        StepSeconds(1);
    };
    pressEnter();
    EXPECT_TRUE(Find("StoreDialog"));
    pressEnter();
    EXPECT_FALSE(Find("StoreDialog"));
    EXPECT_EQ(GameData::I().GetPurchaseTime(GameIAP::StarterPack), 1);
    EXPECT_THAT(Events(), Contains(StartsWith("IAP_CLICKED")).Times(1));
}

TEST_F(Purchases, NothingIsGrantedWithoutASaleAndALateSaleIsGrantedOnce) {
    Boot();
    Ask("com.dralvenk.nothing");
    Ask(GOLD_PACK);
    PressBack();
    for (const Answer manner : {Answer::Fail, Answer::Never}) {
        Services().Purchases.Manner = manner;
        Ask(GOLD_PACK);
    }
    // Four requests have been made and three failures heard, so one callback stays silent. None of
    // them uses up the first purchase bonus.
    EXPECT_THAT(mOutcomes, ElementsAre(false, false, false));
    EXPECT_TRUE(GameIAP::I().FirstPurchaseBonus());

    Services().Purchases.Manner = Answer::Late;
    Buy(GOLD_PACK);
    // Going back does not cancel a sale already confirmed: nothing is granted yet, but the tripled
    // 1500 arrives within the ten seconds.
    PressBack();
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 0);
    StepSeconds(10);
    EXPECT_THAT(mOutcomes, ElementsAre(false, false, false, true));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 3 * 500);
}

TEST_F(Purchases, WithoutABillingSystemTheCallbackHearsOfAFailure) {
    Boot();
    const auto manager =
        Spawn(R"({"components": {"GameIAP": {"_VIPPackageConfig": "Config/Store", "BillingSystemType": "Invalid"}}})");
    // Called on the spawned component, not on GameIAP::I(), whose billing system works.
    manager->Get<GameIAP>()->PurchaseItem(
        GOLD_PACK, [&](bool success, auto) { mOutcomes.push_back(success); }, "");
    StepFrames(2);
    EXPECT_THAT(mOutcomes, ElementsAre(false));
}

TEST_F(Purchases, TheCrossedOutPriceIsThePriceBeforeTheDiscount) {
    Boot();
    GameIAP& store = GameIAP::I();
    store.UpdatePrice(GameIAP::StarterPack, 4.99, "EUR");
    store.UpdatePrice(GameIAP::VillainPack, 9.99, "EUR");
    EXPECT_EQ(store.FindPackage(GameIAP::StarterPack)->DisplayPrice, "4.99 EUR");
    // 4.99 is a quarter of 19.96, and 9.99 below is half of 19.98. The gold pack has no discount
    // and gives 0.
    EXPECT_EQ(store.GetFakePrice(GameIAP::StarterPack), 19.96f);
    EXPECT_EQ(store.GetFakePrice(GameIAP::VillainPack), 19.98f);
    EXPECT_EQ(store.GetFakePrice(GameIAP::UniversalPack), 28.55f);
    EXPECT_EQ(store.GetFakePrice(GOLD_PACK), 0);
}

}  // namespace
