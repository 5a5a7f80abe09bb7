/*
 * Checks what a player owns and waits for: repair of a stored progress record, currency, rewards,
 * boosters, unlocks and the free timers. Most tests boot the game with a small piece of JSON as
 * its save, act through GameData, and read back the record, the top screen or the logged events.
 * Time moves when a test sets or advances the clock, which allows timers to be compared exactly.
 * The last test checks that the game's own data tables agree with each other.
 */
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/store/IAPStoreFreeItem.h"
#include "services/ads/AdsManager.h"
#include "services/iap/GameIAP.h"
#include "support/GameFixture.h"

using namespace std::chrono_literals;
using testing::Contains;

namespace {

using Progress = GameFixture;

TEST(ProgressRecord, IsRepairedOnLoad) {
    // Each row holds the stored text, the field to read and its value after the repair. Missing
    // data is not treated alike: an empty record gives -1 as the first fighter, while one of
    // version 3, or one with an empty list, gives 0.
    const std::array<const char*, 3> cases[] = {
        {"{}", "LastSelectFighters", "[-1,2,23]"},
        {"{}", "FreeChests", "[1,0,0,0]"},
        {R"({"SAVE_VERSION":3,"TutorialStep":1})", "LastSelectFighters", "[0,2,23]"},
        {R"({"SAVE_VERSION":3,"TutorialStep":1})", "TutorialStep", "1"},
        {R"({"SAVE_VERSION":2})", "TutorialStep", "2"},
        {R"({"SAVE_VERSION":2})", "SAVE_VERSION", "4"},
        {R"({"LastSelectFighters":[]})", "LastSelectFighters", "[0,2,23]"},
        {R"({"LastSelectFighters":[5,-3]})", "LastSelectFighters", "[5,2,23]"},
        {R"({"BoosterNum":[4,5,6,7]})", "BoosterNum", "[4,5,6]"},
        {R"({"CurrentGameMode":5})", "CurrentGameMode", "4"},
        {R"({"ModeDifficult":[2,3,-1]})", "ModeDifficult", "[2,0,0,0,0]"},
        {R"({"StoryModeProgress":2,"StoryModeCompleteRank":[3]})", "StoryModeCompleteRank", "[3,1,0]"},
        {R"({"StoryModeProgress":2,"StoryModePlayTime":[3,0,0]})", "StoryModePlayTime", "[3,0,0]"},
        {R"({"StoryModeProgress":99})", "StoryModeProgress", "3"},
        {R"({"StoryModeProgress":-1})", "StoryModeProgress", "0"},
    };
    for (const auto& [stored, field, repaired] : cases) {
        auto record = ParseRecord<ProgressRecord>(stored);
        // The argument caps the story progress, so 99 becomes 3, and sets the length of the lists
        // kept for each mission. With a progress of 2, the ranks [3] become [3,1,0]: a finished
        // mission without a rank gets 1, an open one 0.
        record.Repair(3);
        EXPECT_EQ(ToJson(record).At(field).Dump(), repaired) << stored;
    }
}

TEST_F(Progress, TooLittleCurrencyOpensTheStoreAndSpendsNothing) {
    Assets::Override("UI/Popup/GoldIAPPopup", R"({"components": {"BaseUIMenu": {"_UILayer": "Popup"}}})");
    Boot(R"({"SoftCurrency": 30})");
    EXPECT_FALSE(GameData::I().UseSoftCurrency(31));
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupGoldIAP);
    // Spending the full 30 shows that the refused 31 took nothing, and that a price equal to the
    // balance is accepted.
    EXPECT_TRUE(GameData::I().UseSoftCurrency(30));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 0);
    EXPECT_THAT(Events(), Contains(R"(currency_spent{"currency_name":"ZENIE","value":30})"));
}

TEST_F(Progress, ARewardEndsInItsPopupOrElseInItsContinuation) {
    Boot();
    const struct {
        RewardType Type;
        int Amount;
        bool AsksForPopup, GetsPopup;
    } cases[] = {{RewardType::ZENIE, 50, true, true},     {RewardType::DIAMOND, 5, false, false},
                 {RewardType::ZENIE, -9, true, false},    {RewardType::CHARACTER, 3, false, true},
                 {RewardType::CHARACTER, 3, true, false}, {RewardType::CHARACTER, 99, true, false},
                 {RewardType::CUSTOM, 1, true, false}};
    // The order of the rows matters. Fighter 3 brings up the popup the first time, even unasked,
    // but not the second time, when it is already owned.
    for (const auto& reward : cases) {
        int done = 0;
        GameData::I().ClaimReward(reward.Type, reward.Amount, "test", reward.AsksForPopup, [&] { ++done; });
        EXPECT_EQ(TopScreen() == GlobalInfo::UIPopupReward, reward.GetsPopup);
        // With a popup the continuation waits until that is closed; without one it runs at once.
        // Either way it runs exactly once.
        EXPECT_EQ(done, reward.GetsPopup ? 0 : 1);
        if (reward.GetsPopup) PressBack();
        EXPECT_EQ(done, 1);
    }
    // The -9 neither added nor took anything, so the first reward's 50 is still there.
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 50);
    EXPECT_EQ(GameData::I().GetHardCurrency(), 5);
    EXPECT_TRUE(AdsManager::I().IsAdsRemoved());
}

TEST_F(Progress, ABoosterIsUsedOnceABattleAndAPermanentOneNever) {
    Boot(R"({"BoosterNum": [0, 5, 2]})");
    GameData& data = GameData::I();
    // The sum is cut to 999999, and a booster with that count is not used up.
    data.GainBooster(BoosterType::HP, 9999999);
    for (int battle = 0; battle < 2; ++battle) {
        for (const BoosterType type : {BoosterType::KI, BoosterType::KI, BoosterType::HP}) data.UseBooster(type);
        // Ends the battle. The second KI use within a battle is free, so the 2 in stock last for
        // two battles; without the reset the second battle would take none.
        data.ResetCurrentBooster();
    }
    EXPECT_EQ(data.GetData().At("BoosterNum").Dump(), "[0,999999,0]");
    EXPECT_TRUE(data.IsBoosterEnabled(BoosterType::HP));
    EXPECT_FALSE(data.IsBoosterEnabled(BoosterType::KI));
}

TEST_F(Progress, TimersAndAdUnlocksOutlastAReload) {
    Boot(R"({"NextCasinoTime": "never"})");
    GameData& data = GameData::I();
    // A time that cannot be read counts as long past, so the reward is free at once.
    EXPECT_LT(data.NextCasinoTime(), START);
    data.UseFreeChest(CharacterRarity::Common);
    EXPECT_FALSE(data.AddAdsUnlockProgress(16, "test"));
    // Sends the record through its text form, as a save and a load would. The first ad for fighter
    // 16 must survive this for the second one to unlock it.
    data.SetData(data.GetData().Dump());

    EXPECT_TRUE(data.AddAdsUnlockProgress(16, "test"));
    EXPECT_THAT(Events(), Contains(R"(UNLOCK_CHAR{"character":"Pim","unlock_type":"ADS","location":"test"})"));
    Clock::Advance(GameData::FreeChestCooldownTime - 2);
    EXPECT_EQ(data.GetFreeChestAmount(CharacterRarity::Common), 0);
    Clock::Advance(2);
    EXPECT_EQ(data.GetFreeChestAmount(CharacterRarity::Common), 1);
}

/// The four free rewards, with where each is saved and its own period.
struct FreeTimer {
    const char* Field;
    DateTime (*Next)();
    std::chrono::hours Period;
};
constexpr FreeTimer FREE_TIMERS[] = {
    {"NextCasinoTime", [] { return GameData::I().NextCasinoTime(); }, std::chrono::hours(4)},
    {"NextFreeZenieTime", [] { return GameData::I().NextFreeZenieTime(); }, std::chrono::hours(10)},
    {"NextFreeDiamondTime", [] { return GameData::I().NextFreeDiamondTime(); }, std::chrono::hours(10)},
    {"NextFreeChestTime", [] { return GameData::I().NextChestTime(); }, std::chrono::hours(24)},
};

TEST_F(Progress, ASavedWaitLongerThanItsPeriodIsOnePeriodFromNow) {
    Boot();
    GameData& data = GameData::I();
    // The checks below compare exactly, so the clock must stand still from here on.
    const DateTime now = Utility::GetCurrentTime();
    for (const FreeTimer& timer : FREE_TIMERS) {
        // A wait beyond its period is cut to one period and one a second shorter is kept, less the
        // fraction of a second that the text cannot hold. An unreadable time becomes a year ago.
        const std::pair<std::string, DateTime> cases[] = {
            // From a machine whose clock ran two years ahead.
            {"03/04/2032 12:00:00", now + timer.Period},
            {Utility::DateToText(now + timer.Period - 1s),
             std::chrono::floor<std::chrono::seconds>(now + timer.Period - 1s)},
            {"never", now - std::chrono::years(1)},
        };
        for (const auto& [saved, kept] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", timer.Field, saved));
            data.SetData(fmt::format(R"({{"{}": "{}"}})", timer.Field, saved));
            EXPECT_EQ(timer.Next(), kept);
            // The record must hold the corrected time as well, or the next save would bring the
            // wrong one back.
            EXPECT_EQ(data.GetData().At(timer.Field).AsString(), Utility::DateToText(kept));
        }
    }
}

TEST_F(Progress, AClockPutBackDuringPlayLeavesNoWaitLongerThanItsPeriod) {
    Boot();
    GameData& data = GameData::I();
    data.UseFreeCasino(CasinoMenu::FreeCooldownTime);
    data.UseFreeZenie(IAPStoreFreeItem::FreeZenieCooldownTime);
    data.UseFreeDiamond(IAPStoreFreeItem::FreeDiamondCooldownTime);
    data.UseFreeChest(CharacterRarity::Common);
    // An hour of each wait is now over; the casino's 4 hours, for example, have 3 left.
    Clock::Advance(3600);
    // Within the hour that has passed, and far beyond it.
    const std::pair<Ticks, std::chrono::minutes> cases[] = {{30min, 30min}, {std::chrono::years(2), 0min}};
    // Putting the clock back 30 minutes makes that 3 h 30 min, which is within the period and
    // stays. Two more years would make it far too long, so it is cut to the full 4 hours.
    for (const auto& [putBack, shortOfPeriod] : cases) {
        // Saving clears the mark for changes, so what is seen at the end of the round comes from
        // the shortening.
        SaveGameManager::I().Save(true, true, true);
        Clock::Set(Clock::UtcNow() - putBack);
        for (const FreeTimer& timer : FREE_TIMERS) {
            SCOPED_TRACE(fmt::format("{} put back by {} s", timer.Field, TicksToSeconds(putBack)));
            const DateTime kept = Utility::GetCurrentTime() + timer.Period - shortOfPeriod;
            // A save made before anything has looked at the time holds it as it is to be.
            EXPECT_EQ(data.GetData().At(timer.Field).AsString(), Utility::DateToText(kept));
            EXPECT_EQ(timer.Next(), kept);
        }
        // Marked for the next save where it was shortened.
        EXPECT_EQ(data.DataChanged, shortOfPeriod == 0min);
    }
    EXPECT_EQ(data.GetFreeChestAmount(CharacterRarity::Common), 0);
    Clock::Advance(GameData::FreeChestCooldownTime);
    EXPECT_EQ(data.GetFreeChestAmount(CharacterRarity::Common), 1);
}

TEST_F(Progress, TheShippedTablesFitTogether) {
    Boot();
    const auto expectFighter = [](int id) { EXPECT_TRUE(ConfigDataManager::configFighter->GetRecord(id)) << id; };
    const auto& missions = GlobalInfo::GetConfigStoryMode().Data;
    for (const StoryModeMission& mission : missions) {
        std::ranges::for_each(mission.CharacterIds, expectFighter);
        // For a fighter as a reward, the amount is the fighter's id.
        if (mission.Reward._Type == RewardType::CHARACTER) expectFighter(mission.Reward.OriginAmount());
    }
    for (const auto& [id, pack] : GameIAP::I().CurrentPackages()) {
        for (const RewardInfo& line : pack.Rewards) {
            if (line.Name == RewardName::CHARACTER) expectFighter(line.Amount);
            const bool isCurrency = line.Name == RewardName::GOLD || line.Name == RewardName::DIAMOND;
            EXPECT_FALSE(isCurrency && pack.Type == eProductType::NonConsumable) << id << " could never be owned";
        }
    }

    const ConfigFighterRecord* cheapest = ConfigDataManager::fightertypeList.at(CurrencyType::ZENIE).at(3);
    int earlyGold = 0;
    for (const StoryModeMission& mission : missions | std::views::take(3)) earlyGold += mission.Reward.OriginAmount();
    // The rewards of the first three missions must be enough to buy this fighter.
    EXPECT_GE(earlyGold, cheapest->unlock_price);
    // The price is weighted by 1000, so it decides the order and the id settles ties: a price of
    // 500 and id 7 give 30500007. This holds for ids below 1000.
    EXPECT_EQ(cheapest->SortPriority, 30'000'000 + cheapest->unlock_price * 1000 + cheapest->id);
}

}  // namespace
