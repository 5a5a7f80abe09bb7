/*
 * Checks the tables behind the menus: arenas, AI levels, story, rewards, casino and store. Two
 * matchers define what may be given as a prize, and the reward tests share them. Where a table has
 * to fit a screen, TemplateOf reads the lists from the screen's prefab without opening it; only
 * the casino test pushes a real menu, because it needs the wheel's prizes filled in. Sizes are
 * asserted where later lines depend on them, and other checks carry on after a failure.
 */
#include "content/AuthoredContent.h"
#include "foundation/data/ConfigAI.h"
#include "foundation/data/ConfigBattleMap.h"
#include "foundation/data/ConfigDailyMission.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/casino/CasinoMenu.h"
#include "menus/casino/CasinoRewardItem.h"
#include "menus/popups/AdsGiftPopup.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/team/ChooseFighterMenu.h"
#include "services/iap/GameIAP.h"

using namespace testing;

namespace {

using Tables = AuthoredContent;

// An amount of 0 is refused, since such a prize would give nothing.
MATCHER(IsCurrency, "") {
    return (arg._Type == RewardType::ZENIE || arg._Type == RewardType::DIAMOND) && arg.OriginAmount() > 0;
}

// For a character the amount is a fighter's id. The lookup runs before the type is known, so an
// amount of 500 zenie may find no record, and the null test has to come before IsFree(). A free
// fighter is refused because the player has it already.
MATCHER(IsALockedFighter, "") {
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(arg.OriginAmount());
    return arg._Type == RewardType::CHARACTER && fighter && !fighter->IsFree();
}

auto IsAPrize() {
    return AnyOf(IsCurrency(), IsALockedFighter());
}

// The reference points into the prefab itself, so it shows the lists as authored, before any menu
// code has filled or changed them.
template <class Screen>
const Screen& TemplateOf(const std::string& identifier) {
    return *Prefab(GlobalInfo::UIDefaultPath + identifier).Root().Get<Screen>();
}

TEST_F(Tables, EveryArenaExistsAndEveryDifficultyHasAChoiceOfOpponents) {
    EXPECT_EQ(ConfigDataManager::configBattleMap->Count(), 4);
    for (const ConfigBattleMapRecord& arena : ConfigDataManager::configBattleMap->records) {
        EXPECT_TRUE(Assets::Exists(fmt::format(GameConfig::MAP_PATH, arena.prefab))) << arena.prefab;
    }
    const ConfigAI& minds = *ConfigDataManager::configAI;
    for (const GameDifficult difficulty : {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD}) {
        EXPECT_GE(minds.GetAiLevel(difficulty).size(), 2);
    }
    // Addresses are compared, not contents. If two records share an id, the lookup can return only
    // one of them, and the other fails here.
    for (const ConfigAIRecord& mind : minds.records) EXPECT_EQ(minds.GetRecord(mind.id), &mind) << "a repeated id";
}

TEST_F(Tables, TheTeamScreenHasATileForEveryFighter) {
    // Spare tiles are allowed; a fighter without one is not.
    EXPECT_GE(TemplateOf<ChooseFighterMenu>(GlobalInfo::UIMenuChooseFighter).Fighter.size(), Roster().size());
}

TEST_F(Tables, TheStoryIsSixSectionsThatFitItsMap) {
    constexpr int SECTION = 6, EARLY_MISSIONS = 10;
    const auto& missions = GlobalInfo::GetConfigStoryMode().Data;
    const auto& map = TemplateOf<StoryModeMenu>(GlobalInfo::UIMenuStoryMode);
    // This makes 36 missions, and the map below needs 37 mission entries but 36 dots.
    ASSERT_EQ(missions.size(), 6 * SECTION);
    EXPECT_EQ(map.StoryMission.size(), missions.size() + 1);
    EXPECT_EQ(map.DotObjs.size(), missions.size());

    std::vector<int> fighterMissions;
    for (const StoryModeMission& mission : missions) {
        SCOPED_TRACE(mission.MissionID);
        // Ids count from 0, so the last mission of each section is the boss: 5, 11, 17 and so on
        // up to 35. A boss anywhere else fails too.
        EXPECT_EQ(mission.IsBoss, mission.MissionID % SECTION == SECTION - 1);
        // The id must also be a valid index into the map's sprites; ssize keeps that comparison
        // signed.
        EXPECT_THAT(mission.MapId, AllOf(Ge(0), Lt(3), Lt(std::ssize(map.MapSprite))));
        EXPECT_THAT(mission.Reward, IsAPrize());
        if (mission.Reward._Type == RewardType::CHARACTER) fighterMissions.push_back(mission.MissionID);
    }
    // One fighter has to come before mission 10 and one after it. Mission 10 itself counts for
    // neither side.
    EXPECT_THAT(fighterMissions, AllOf(Contains(Lt(EARLY_MISSIONS)), Contains(Gt(EARLY_MISSIONS))));
}

TEST_F(Tables, EveryModeTaskAndGiftHasAPrizeThatCanBeGiven) {
    // The return type is deduced as a value, so the list is copied and does not depend on the
    // config object's lifetime.
    const auto rewardsOf = [](GameMode mode) { return GlobalInfo::GetConfigGameMode(mode).Rewards; };
    EXPECT_THAT(rewardsOf(GameMode::VERSUS), AllOf(SizeIs(3), Each(IsAPrize())));
    EXPECT_THAT(rewardsOf(GameMode::TOURNAMENT), AllOf(SizeIs(3), Each(IsAPrize())));
    // Survival pays in zenie only, so the type alone is checked here.
    EXPECT_THAT(rewardsOf(GameMode::SURVIVAL), AllOf(SizeIs(3), Each(Field(&RewardData::_Type, RewardType::ZENIE))));
    EXPECT_THAT(GlobalInfo::GetConfigDailyReward().OriginReward, AllOf(SizeIs(7), Each(IsAPrize())));
    // The alternative must be currency: a fighter, even a locked one, fails here though it passes
    // in the line above.
    EXPECT_THAT(GlobalInfo::GetConfigDailyReward().AlternativeReward, AllOf(SizeIs(7), Each(IsCurrency())));
    EXPECT_THAT(TemplateOf<AdsGiftPopup>(GlobalInfo::UIPopupAdsGift).RewardConfig, Each(IsAPrize()));

    const auto& tasks = ConfigDataManager::configDailyMission->records;
    ASSERT_EQ(tasks.size(), 5);
    // Task ids start at 1, unlike the roster's, which start at 0.
    for (int id = 1; const ConfigDailyMissionRecord& task : tasks) {
        EXPECT_EQ(task.id, id++);
        EXPECT_GT(task.target, 0);
        EXPECT_THAT(task.reward_info, IsAPrize());
    }
    // With five tasks the last may ask for at most 4. A target of 5 would include the task itself
    // and could not be reached.
    EXPECT_LT(tasks.back().target, std::ssize(tasks)) << "the last task counts the others";
}

TEST_F(Tables, EveryPrizeOfTheWheelCanBeWonAndEveryFighterOfTheSpinsHasAPlaceOnTheBar) {
    // The bar shows one place per fighter of this list, so its four parallel lists must all grow
    // when a fighter's price type becomes CASINO.
    const auto& earnedBySpins = ConfigDataManager::fightertypeList[CurrencyType::CASINO];
    const auto& bar = TemplateOf<CasinoMenu>(GlobalInfo::UIMenuCasino);
    ASSERT_THAT((std::array{bar.BonusCharColor.size(), bar.BonusCharImage.size(), bar.BonusCharClaimed.size(),
                            bar.BonusCharIndex.size()}),
                Each(earnedBySpins.size()));

    // As a player who has won nothing from it sees it.
    const CasinoMenu& casino = *CanvasManager::Push(GlobalInfo::UIMenuCasino).As<CasinoMenu>();
    ASSERT_EQ(casino.RewardItem.size(), CasinoMenu::SECTOR_COUNT);
    for (int sector = 0; const Handle<CasinoRewardItem>& item : casino.RewardItem) {
        SCOPED_TRACE(sector++);
        // The item holds type and amount apart; joining them again lets the same prize matchers be
        // used as for the other tables.
        const RewardData prize(item->CacheRewardType, item->CacheRewardAmount);
        EXPECT_THAT(prize,
                    AnyOf(IsAPrize(), AllOf(Field(&RewardData::_Type, RewardType::CUSTOM),
                                            Property(&RewardData::OriginAmount, RewardData::CUSTOM_REMOVE_ADS))));
        // Only for a character is the amount an id that can be looked up below.
        if (prize._Type != RewardType::CHARACTER) continue;
        EXPECT_NE(ConfigDataManager::Fighter(prize.OriginAmount()).price_type, CurrencyType::CASINO)
            << "the spins earn that fighter already";
    }
}

TEST_F(Tables, TheStoreHasEveryProductThatTheGameSells) {
    using namespace RewardName;
    const auto& catalogue = GameIAP::I().CurrentPackages();
    const std::map<std::string, PackageInfo> packs(catalogue.begin(), catalogue.end());
    const auto line = [](const char* name) { return Field(&RewardInfo::Name, name); };
    // Checks one product by id. The ASSERT leaves just this call when the id is missing, so at()
    // is not reached for it and the other products are still checked.
    const auto expectPack = [&](const std::string& id, eProductType type, const Matcher<RewardInfo>& firstLine) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(packs.contains(id));
        EXPECT_EQ(packs.at(id).Type, type);
        EXPECT_GT(packs.at(id).Price, 0);
        EXPECT_THAT(packs.at(id).Rewards.at(0), firstLine);
    };
    for (const char* id :
         {GameIAP::StarterPack, GameIAP::HeroicPack, GameIAP::VillainPack, GameIAP::UltraPack, GameIAP::UniversalPack,
          GameIAP::RemoveAdsPack, GameIAP::BoosterPack, GameIAP::x2GoldPack, GameIAP::x2DiamondPack}) {
        // The wildcard accepts any first line, but there has to be one, because at(0) throws on an
        // empty list.
        expectPack(id, eProductType::NonConsumable, _);
    }
    for (const char* id : {GameIAP::SingleFighterPack, GameIAP::SingleFighterPack2, GameIAP::SingleFighterPack3}) {
        expectPack(id, eProductType::Consumable, line(SINGLE_FIGHTER));
    }
    // The sizes are appended to the prefixes, giving four gold and four diamond products.
    for (const std::string size : {"1", "2", "3", "4"}) {
        expectPack(GameIAP::GoldPackPrefix + size, eProductType::Consumable, line(GOLD));
        expectPack(GameIAP::DiamondPackPrefix + size, eProductType::Consumable, line(DIAMOND));
    }

    const std::vector<RewardInfo>& bonus = packs.at(GameIAP::FirstPurchasePack).Rewards;
    // The order counts: currency first, then the fighter. It is asserted because the next line
    // takes the last reward's amount as a fighter's id.
    ASSERT_THAT(bonus, ElementsAre(AnyOf(line(GOLD), line(DIAMOND)), line(CHARACTER)));
    EXPECT_EQ(ConfigDataManager::Fighter(bonus.back().Amount).name, "VOR");

    for (const auto& [id, pack] : packs) {
        SCOPED_TRACE(id);
        for (const RewardInfo& reward : pack.Rewards) {
            EXPECT_THAT(reward.Name, AnyOf(GOLD, DIAMOND, CHARACTER, SINGLE_FIGHTER, ALL_FIGHTERS, BOOSTERS, REMOVE_ADS,
                                           DOUBLE_GOLD, DOUBLE_DIAMOND));
            // Other rewards use the amount for something else, so only characters are looked up.
            if (reward.Name != CHARACTER) continue;
            // Ties the text to the content: changing the fighter in a pack without its description
            // fails here.
            EXPECT_THAT(pack.Description, HasSubstr(ConfigDataManager::Fighter(reward.Amount).name));
        }
    }
}

}  // namespace
