/*
 * Keeps the bracket as one flat list of fighter ids per level and fills it from level 0 upwards.
 * EnterTournament deals the first level, and OnMatchResult moves winners into the next level until
 * the last one is filled. ClaimReward then judges the outcome and empties the player's team, which
 * is what marks the tournament as left. A loaded record has to pass IsSound before it is kept,
 * because the other methods index straight into its lists.
 */
#include "menus/tournament/TournamentManager.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/ExtensionMethods.h"
#include "foundation/framework/SaveGameManager.h"

namespace {

using Bracket = std::vector<TournamentManager::TournamentRoundResult>;

constexpr int TEAM_SIZE = GlobalInfo::MaxChar;
constexpr int LEVELS = TournamentManager::EndRound;

// Halves the field at each level: 16, 8, 4, 2 and 1 teams for levels 0 to 4.
constexpr int TeamsIn(int level) {
    return TournamentManager::MaxParticipation >> level;
}

Bracket FilledBracket(int id) {
    Bracket bracket;
    // The round brackets choose the constructor of count and value; curly ones would make a list
    // of just those two numbers.
    for (int level = 0; level < LEVELS; ++level) bracket.push_back({std::vector(TeamsIn(level) * TEAM_SIZE, id)});
    return bracket;
}

bool IsFighter(int id) {
    return ConfigDataManager::configFighter->GetRecord(id) != nullptr;
}

bool IsSound(const TournamentManager::SaveGameData& record) {
    if (record.SAVE_VERSION < TournamentManager::CURRENT_SAVE_VERSION) return false;
    if (record.RoundResult.size() != LEVELS || record.CurrentRound < 0 || record.CurrentRound >= LEVELS) return false;

    const std::vector<int>& team = record.PlayerFighterIds;
    if (!team.empty() && (team.size() != TEAM_SIZE || !std::ranges::all_of(team, IsFighter))) return false;

    for (int level = 0; level < LEVELS; ++level) {
        const std::vector<int>& ids = record.RoundResult[level].Data;
        if (std::ssize(ids) != TeamsIn(level) * TEAM_SIZE) return false;
        for (int place = 0; place < TeamsIn(level); ++place) {
            const auto members = std::span(ids).subspan(place * TEAM_SIZE, TEAM_SIZE);
            // A place may be open only above the current round, and only as a whole team. In round
            // 1, levels 0 and 1 must be full of known fighters; a team with one id and two gaps
            // fails at any level.
            const bool isOpen = level > record.CurrentRound && std::ranges::count(members, NO_FIGHTER) == TEAM_SIZE;
            if (!isOpen && !std::ranges::all_of(members, IsFighter)) return false;
        }
    }
    return true;
}

/// Deals the roster out in a random order, and again whenever it runs out.
class FighterPool {
public:
    // These fighters are missing from the first deal only. A refill takes the whole roster, so
    // they can then turn up in computer teams.
    explicit FighterPool(std::span<const int> leftOut) : mIds(ConfigDataManager::availableFighters) {
        Remove(leftOut);
        IListExtensions::Shuffle(mIds);
    }

    // Team mates leave the current deal for good, so after a refill they are not dealt to later
    // teams either until the next one. The roster must hold at least one fighter, or there is
    // nothing to take from the back.
    int Draw(std::span<const int> teamMates) {
        Remove(teamMates);
        if (mIds.empty()) {
            Refill();
            Remove(teamMates);
        }
        // Only a roster smaller than a team has to repeat a fighter within one.
        if (mIds.empty()) Refill();
        const int id = mIds.back();
        mIds.pop_back();
        return id;
    }

private:
    void Refill() {
        mIds = ConfigDataManager::availableFighters;
        IListExtensions::Shuffle(mIds);
    }

    void Remove(std::span<const int> ids) {
        for (const int id : ids) std::erase(mIds, id);
    }

    std::vector<int> mIds;
};

}  // namespace

Json TournamentManager::GetData() const {
    return ToJson(mData);
}

void TournamentManager::CheckData(const std::string& json) const {
    // Parses into a temporary that is dropped, so the running tournament stays untouched.
    RecordFrom<SaveGameData>(json);
}

void TournamentManager::SetData(const std::string& json) {
    mData = RecordFrom<SaveGameData>(json);
    // A rejected record is replaced as a whole, which leaves no player team and round 0. The
    // difficulty is no part of IsSound and is handled apart, so it does not cost the player the
    // bracket.
    if (!IsSound(mData)) mData = {.RoundResult = FilledBracket(0)};
    mData.CurrentDifficult = ValidOr(mData.CurrentDifficult, GameDifficult::MEDIUM);
    DataChanged = true;
}

void TournamentManager::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("tournament", *this);
}

void TournamentManager::EnterTournament(const TeamIds& playerIds) {
    mData = {.PlayerFighterIds = {playerIds.begin(), playerIds.end()},
             .RoundResult = FilledBracket(NO_FIGHTER),
             .CurrentDifficult = GameData::I().GetDifficulty(GameMode::TOURNAMENT)};
    SetTeam(0, 0, playerIds);

    FighterPool pool(playerIds);
    // Deals all the leaders before any second member, so that leaders repeat as late as possible.
    // A roster of 18, less the player's three, just gives the 15 computer teams different ones.
    for (int member = 0; member < TEAM_SIZE; ++member) {
        for (int team = 1; team < MaxParticipation; ++team) {
            TeamIds ids = GetTeam(0, team);
            ids.at(member) = pool.Draw(ids);
            SetTeam(0, team, ids);
        }
    }
    DataChanged = true;
}

void TournamentManager::OnMatchResult(bool win) {
    if (IsDecided()) return;
    do {
        // A win plays one round. A loss in round 1 plays rounds 1, 2 and 3 at once and leaves
        // CurrentRound at 4, where the bracket is decided.
        PlayRound(win);
    } while (!win && !IsDecided());
    DataChanged = true;
}

void TournamentManager::PlayRound(bool win) {
    constexpr int ROLL = 100;
    // The round moves on first, so `level` is the one being played. It must be below the last
    // level, which the check in OnMatchResult ensures.
    const int level = mData.CurrentRound++;
    for (int pair = 0; pair < TeamsIn(level + 1); ++pair) {
        const bool isPlayers = pair == 0 && IsPlayer(GetTeam(level, 0));
        const bool firstWins = isPlayers ? win : Random::Int(0, ROLL) < ROLL / 2;
        // In level 0, pair 3 is teams 6 and 7, and the winner goes to place 3 of level 1.
        SetTeam(level + 1, pair, GetTeam(level, 2 * pair + (firstWins ? 0 : 1)));
    }
}

bool TournamentManager::CanClaimReward() const {
    // The champion's leader alone does not tell: a computer team can be led by the same fighter as the player's.
    for (int level = 0; level < EndRound; ++level) {
        if (!IsInTournament() || GetTeam(level, 0) != GetPlayerIds()) return false;
    }
    return true;
}

bool TournamentManager::ClaimReward(const Action& onDone) {
    // Has to be asked before the team is cleared, since it is false without one. Clearing before
    // the payout also means that a second call pays nothing.
    const bool isChampion = CanClaimReward();
    mData.PlayerFighterIds.clear();
    DataChanged = true;
    if (!isChampion) return false;

    const RewardData& prize =
        GlobalInfo::GetConfigGameMode(GameMode::TOURNAMENT).Rewards.at(IndexOf(mData.CurrentDifficult));
    GameData::I().ClaimReward(prize._Type, prize.CurrentAmount(), GlobalInfo::UIMenuTournament, true, onDone);
    return true;
}

TeamIds TournamentManager::GetPlayerIds() const {
    TeamIds ids = EMPTY_TEAM;
    // An empty list copies nothing and so leaves EMPTY_TEAM.
    std::ranges::copy(mData.PlayerFighterIds, ids.begin());
    return ids;
}

std::optional<TeamIds> TournamentManager::GetOpponent() const {
    return IsDecided() ? std::nullopt : std::optional(GetTeam(mData.CurrentRound, 1));
}

TeamIds TournamentManager::GetTeam(int level, int team) const {
    TeamIds ids{};
    for (int member = 0; member < TEAM_SIZE; ++member)
        ids[member] = GetRoundFighters(level).at(team * TEAM_SIZE + member);
    return ids;
}

void TournamentManager::SetTeam(int level, int team, const TeamIds& ids) {
    // Member 2 of team 5 is at index 5 * 3 + 2 = 17.
    std::vector<int>& places = mData.RoundResult.at(level).Data;
    for (int member = 0; member < TEAM_SIZE; ++member) places.at(team * TEAM_SIZE + member) = ids[member];
}
