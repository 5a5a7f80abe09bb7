/*
 * Runs the daily tasks and the tournament through their singletons on top of a booted game, then
 * checks what they pay, save and reset. Each test boots the game, in most cases with a JSON save,
 * and then drives one manager by its public calls. The currencies, the config tables and the
 * managers are shared global state, so a test must boot before it touches them. Time is moved by
 * hand, which lets whole days pass within a test.
 */
#include <numeric>
#include <set>

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/tournament/TournamentManager.h"
#include "services/iap/GameIAP.h"
#include "support/GameFixture.h"

namespace {

using DailyTasks = GameFixture;
using Bracket = GameFixture;

// The first id is the leader. The ids are all below 3, so the team is valid even for the smallest
// roster tried below.
constexpr TeamIds PLAYER = {0, 2, 1};

// Progress adds up: target - 1 leaves the mission unclaimable, and one more step completes it. The
// fourfold pay is the claim's factor of 2 times the 2 of DoubleGold. The successful claim also
// counts once towards the CLAIM_MISSION mission, while the refused ones add nothing.
TEST_F(DailyTasks, AMissionPaysOnceAndBeginsAnewWithTheNetworksDay) {
    Boot();
    DailyTaskManager& tasks = DailyTaskManager::I();
    const ConfigDailyMissionRecord& mission =
        *ConfigDataManager::configDailyMission->GetRecord(DailyMission::PLAY_VERSUS);
    GameIAP::I().SetData(R"({"DoubleGold": true})");
    tasks.UpdateMissionProgress(mission.id, mission.target - 1);
    EXPECT_FALSE(tasks.ClaimMisson(mission.id, 1));
    tasks.UpdateMissionProgress(mission.id, 1);
    EXPECT_TRUE(tasks.ClaimMisson(mission.id, 2));
    EXPECT_FALSE(tasks.ClaimMisson(mission.id, 2));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 4 * mission.reward_info.OriginAmount());
    EXPECT_EQ(tasks.GetMissionProgress(DailyMission::CLAIM_MISSION), 1);
    tasks.UseFreeTry();

    // 11.9 hours and 61 seconds make 42901 seconds, just short of the half day of 43200. The
    // second pair brings the total to 43322, so the free try and the mission must come back
    // between those two checks.
    StayAway(11.9 * 3600);
    StepSeconds(61);
    EXPECT_FALSE(tasks.CanFreeTry());
    StayAway(0.1 * 3600);
    StepSeconds(61);
    EXPECT_TRUE(tasks.CanFreeTry());
    EXPECT_FALSE(tasks.IsMissionClaimed(mission.id));
    EXPECT_EQ(tasks.GetMissionProgress(mission.id), 0);
}

TEST_F(DailyTasks, TheCalendarNeedsANetworkTimeAndGivesOneGiftADayUntilItEnds) {
    Launch();
    // With no network time there is no gift at all. The late answer then gets nine seconds to
    // arrive, and the loop below depends on it.
    Services().TimeService.Manner = Sdk::Answer::Fail;
    Boot(R"({"CharacterProgress": [{"_Id": 14, "_CurrentLevel": 1}]})");
    DailyTaskManager& tasks = DailyTaskManager::I();
    EXPECT_FALSE(tasks.HasDailyReward());
    Services().TimeService.Manner = Sdk::Answer::Late;
    StepSeconds(9);

    const ConfigDailyReward& calendar = GlobalInfo::GetConfigDailyReward();
    for (std::size_t day = 0; day < calendar.OriginReward.size(); ++day) {
        ASSERT_TRUE(tasks.HasDailyReward());
        // Pointers are compared, so the manager must hand out the calendar's own entry and not a
        // copy. Fighter 14 is already owned in this save, and index 6, the seventh day, is
        // expected from the alternative list.
        EXPECT_EQ(tasks.GetCurrentDailyReward(), &(day == 6 ? calendar.AlternativeReward : calendar.OriginReward)[day]);
        tasks.ClaimDailyReward(2);
        EXPECT_FALSE(tasks.HasDailyReward());
        Clock::Advance(24 * 3600);
        tasks.CheckReset();
    }
    // For this entry the amount is a fighter's id, not a quantity.
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(calendar.OriginReward[1].OriginAmount()));
    EXPECT_FALSE(tasks.HasDailyReward() || tasks.GetCurrentDailyReward());
    EXPECT_THAT(Events("attribution"), testing::Contains(testing::StartsWith("daily_reward_day")).Times(6));
}

// A roster of 3 is the smallest that can fill a team without repeating a fighter. The draw is
// random, so each size is tried 100 times. The set's size proves that a team has no twins, and the
// minimum rules out negative ids.
TEST_F(Bracket, IsFilledWithoutTwinsFromARosterOfAnySize) {
    Boot();
    for (int size = 3; size <= 50; ++size) {
        ConfigDataManager::availableFighters.resize(size);
        std::iota(ConfigDataManager::availableFighters.begin(), ConfigDataManager::availableFighters.end(), 0);
        for (int attempt = 0; attempt < 100; ++attempt) {
            TournamentManager::I().EnterTournament(PLAYER);
            for (int team = 0; team < TournamentManager::MaxParticipation; ++team) {
                const TeamIds ids = TournamentManager::I().GetTeam(0, team);
                ASSERT_TRUE(std::set(ids.begin(), ids.end()).size() == 3 && std::ranges::min(ids) >= 0) << size;
            }
        }
    }
}

TEST_F(Bracket, FourWinsPayThePrizeOfTheDifficultyThatWasEntered) {
    Boot(R"({"ModeDifficult": [0, 2]})");
    TournamentManager& cup = TournamentManager::I();
    cup.EnterTournament(PLAYER);
    // The save holds difficulty 2 for this mode when the tournament is entered. Changing it
    // afterwards must not matter: the prize below is still Rewards[2].
    GameData::I().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::EASY);
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(cup.GetOpponent(), cup.GetTeam(round, 1));
        EXPECT_FALSE(cup.CanClaimReward());
        cup.OnMatchResult(true);
        // Saving and loading after every win proves that no step lives in memory alone, including
        // the last one, where the prize is won but not yet claimed.
        cup.SetData(cup.GetData().Dump());
    }
    EXPECT_TRUE(cup.ClaimReward(nullptr));
    EXPECT_FALSE(cup.ClaimReward(nullptr));
    EXPECT_EQ(GameData::I().GetHardCurrency(),
              GlobalInfo::GetConfigGameMode(GameMode::TOURNAMENT).Rewards[2].OriginAmount());
}

TEST_F(Bracket, ALossDecidesItAndNeverPaysEvenIfTheChampionHasThePlayersLeader) {
    Boot();
    // With four fighters for teams of three, leaders repeat often, so some champion is bound to
    // share the player's first fighter within the 200 attempts. The count checked at the end
    // proves that this case really came up.
    ConfigDataManager::availableFighters = {0, 1, 2, 3};
    TournamentManager& cup = TournamentManager::I();
    int sameLeader = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        cup.EnterTournament(PLAYER);
        cup.OnMatchResult(false);
        sameLeader += cup.GetWinTournamentCharacter()[0] == PLAYER[0];
        ASSERT_TRUE(cup.IsTournamentEnded() && !cup.GetOpponent());
        ASSERT_FALSE(cup.ClaimReward(nullptr) || cup.IsInTournament());
    }
    EXPECT_GT(sameLeader, 0);
}

TEST_F(Bracket, OneThatIsUnsoundIsDroppedOnLoad) {
    Boot();
    using Record = TournamentManager::SaveGameData;
    // Each entry spoils one thing in a freshly entered tournament. Round 5 lies beyond the four
    // rounds, whereas round 1 is in range but contradicts a record in which no match has been
    // played.
    const std::function<void(Record&)> faults[] = {[](Record& r) { r.SAVE_VERSION = 2; },
                                                   [](Record& r) { r.PlayerFighterIds.clear(); },
                                                   [](Record& r) { r.PlayerFighterIds.pop_back(); },
                                                   [](Record& r) { r.CurrentRound = 5; },
                                                   [](Record& r) { r.CurrentRound = 1; },
                                                   [](Record& r) { r.RoundResult.pop_back(); },
                                                   [](Record& r) { r.RoundResult[2].Data.pop_back(); },
                                                   [](Record& r) { r.RoundResult[0].Data[7] = 99; }};
    TournamentManager& cup = TournamentManager::I();
    for (const auto& spoil : faults) {
        // The previous pass ended with the tournament dropped, so a sound one is needed before the
        // next fault.
        cup.EnterTournament(PLAYER);
        auto record = ParseRecord<Record>(cup.GetData().Dump());
        spoil(record);
        cup.SetData(ToJson(record).Dump());
        EXPECT_FALSE(cup.IsInTournament() || cup.CanClaimReward());
        // A dropped tournament must still give the menu a full round to show: round 2 has four
        // teams of three, hence 12.
        EXPECT_EQ(cup.GetRoundFighters(2).size(), 12);
    }
}

}  // namespace
