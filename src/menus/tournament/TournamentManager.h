#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/ISaveData.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"

/// A knock-out bracket of sixteen teams. Teams 2p and 2p + 1 of a level meet, and the winner is team p of the next.
/// The player is team 0 for as long as they win; every other match is the toss of a coin.
class TournamentManager final : public Singleton<TournamentManager>, public Tessaro::ISaveData {
public:
    static constexpr int CURRENT_SAVE_VERSION = 3;
    /// The number of levels. The last holds only the champion.
    static constexpr int EndRound = 5;
    static constexpr int MaxParticipation = 16;

    struct TournamentRoundResult {
        /// Three fighter ids for each team, or `NO_FIGHTER` where that is not decided.
        std::vector<int> Data;
    };

    struct SaveGameData {
        int SAVE_VERSION = CURRENT_SAVE_VERSION;
        /// Empty outside a tournament.
        std::vector<int> PlayerFighterIds;
        int CurrentRound = 0;
        std::vector<TournamentRoundResult> RoundResult;
        GameDifficult CurrentDifficult = GameDifficult::MEDIUM;
    };

    Json GetData() const override;
    void SetData(const std::string& json) override;
    void CheckData(const std::string& json) const override;
    void RegisterSaveData() override;

    void EnterTournament(const TeamIds& playerIds);
    /// A loss decides the whole rest of the bracket.
    void OnMatchResult(bool win);
    /// Leaves the tournament. A champion gets the prize with its popup, which runs `onDone`; otherwise the result is
    /// false and `onDone` has not run.
    bool ClaimReward(const Action& onDone);

    bool IsInTournament() const { return !mData.PlayerFighterIds.empty(); }
    bool IsTournamentEnded() const { return GetWinTournamentCharacter()[0] >= 0; }
    bool CanClaimReward() const;
    /// The level of the next match; the last level once the tournament is decided.
    int CurrentRound() const { return mData.CurrentRound; }
    GameDifficult GetCurrentDifficult() const { return mData.CurrentDifficult; }
    /// `EMPTY_TEAM` outside a tournament.
    TeamIds GetPlayerIds() const;
    /// Nothing once the tournament is decided.
    std::optional<TeamIds> GetOpponent() const;
    TeamIds GetWinTournamentCharacter() const { return GetTeam(EndRound - 1, 0); }
    TeamIds GetTeam(int level, int team) const;
    const std::vector<int>& GetRoundFighters(int level) const { return mData.RoundResult.at(level).Data; }
    const std::vector<TournamentRoundResult>& GetAllResult() const { return mData.RoundResult; }

private:
    bool IsPlayer(const TeamIds& team) const { return IsInTournament() && team[0] == mData.PlayerFighterIds[0]; }
    bool IsDecided() const { return mData.CurrentRound >= EndRound - 1; }
    void SetTeam(int level, int team, const TeamIds& ids);
    void PlayRound(bool win);

    SaveGameData mData;
};
BOOST_DESCRIBE_STRUCT(TournamentManager::TournamentRoundResult, (), (Data))
BOOST_DESCRIBE_STRUCT(TournamentManager::SaveGameData, (),
                      (SAVE_VERSION, PlayerFighterIds, CurrentRound, RoundResult, CurrentDifficult))
