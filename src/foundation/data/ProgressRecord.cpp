/*
 * Brings a loaded record up to the current version. `Repair` settles the steps that depend on the
 * old version first, then fits lists to their enums or to the campaign's length. It stamps the new
 * version last, because the earlier steps still read the old one.
 */
#include "foundation/data/ProgressRecord.h"

#include "foundation/framework/Utility.h"

namespace {

constexpr int FIRST_VERSION_WITH_MENU_TUTORIAL = 3;
constexpr int FIRST_VERSION_WITH_FIRST_PLAY = 4;
constexpr int MENU_TUTORIAL_DONE = 2;

std::vector<int> RepairTeam(const std::optional<std::vector<int>>& stored, int version) {
    constexpr TeamIds FIRST = ProgressRecord::FIRST_TEAM;
    // Without a stored team, version 3 gives {0, 2, 23} and version 4 gives {-1, 2, 23}.
    if (!stored) return {version < FIRST_VERSION_WITH_FIRST_PLAY ? FIRST[0] : NO_FIGHTER, FIRST[1], FIRST[2]};
    if (stored->size() == FIRST.size()) return *stored;

    std::vector<int> team = Utility::ResizeArray(*stored, FIRST.size(), NO_FIGHTER);
    // A stored {5} is padded to {5, -1, -1} and ends as {5, 2, 23}. A team of full length has
    // already returned with its empty slots kept.
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        if (team[slot] < 0) team[slot] = FIRST[slot];
    }
    return team;
}

/// When the campaign has changed its length, each mission that was passed counts at least once.
template <class T>
void RepairPerMission(std::vector<T>& values, int missionCount, int progress) {
    if (std::ssize(values) == missionCount) return;
    values = Utility::ResizeArray(values, missionCount, 0);
    // `progress` must lie within the list, which is why `Repair` clamps it first. With a progress
    // of 2, {0, 3, 0, 0} becomes {1, 3, 0, 0}.
    std::replace(values.begin(), values.begin() + progress, T(0), T(1));
}

}  // namespace

void ProgressRecord::Repair(int missionCount) {
    if (SAVE_VERSION < FIRST_VERSION_WITH_MENU_TUTORIAL) TutorialStep = MENU_TUTORIAL_DONE;
    LastSelectFighters = RepairTeam(LastSelectFighters, SAVE_VERSION);

    CurrentGameMode = ValidOr(CurrentGameMode, GameMode::STORY);
    ModeDifficult = Utility::ResizeArray(ModeDifficult, ENUM_COUNT<GameMode>, GameDifficult::EASY);
    for (GameDifficult& difficulty : ModeDifficult) difficulty = ValidOr(difficulty, GameDifficult::EASY);
    BoosterNum = Utility::ResizeArray(BoosterNum, ENUM_COUNT<BoosterType>, 0);
    FreeChests = Utility::ResizeArray(FreeChests, ENUM_COUNT<CharacterRarity>, 0);

    StoryModeProgress = std::clamp(StoryModeProgress, 0, missionCount);
    RepairPerMission(StoryModeCompleteRank, missionCount, StoryModeProgress);
    RepairPerMission(StoryModePlayTime, missionCount, StoryModeProgress);
    SAVE_VERSION = CURRENT_VERSION;
}
