/*
 * Rebuilds, each time it is enabled, only the figures whose fighter changed, by comparing the
 * saved team with the one it last showed.
 */
#include "menus/home/TeamStage.h"

#include "fighters/CharacterInfo.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "platform/Assets.h"
#include "platform/Skeleton.h"

namespace {

/// So that the three do not breathe in step.
constexpr float SLOWER_BY_SLOT = 0.09f;

Prefab SkeletonOf(int id) {
    const std::string firstLevel = ConfigDataManager::Fighter(id).GetLevelData().front();
    return Prefab(
        Assets::Load<CharacterInfo>(fmt::format(GameConfig::FIGHTER_CONFIG_PATH, firstLevel))->animatorController);
}

}  // namespace

REGISTER_COMPONENT(TeamStage)

void TeamStage::OnEnable() {
    TeamIds team = GameData::I().LastSelectFighter();
    // One id without a record replaces the whole team, not just its own slot.
    if (!std::ranges::all_of(team, [](int id) { return ConfigDataManager::configFighter->GetRecord(id) != nullptr; }))
        team = ProgressRecord::FIRST_TEAM;

    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        if (std::exchange(mShown[slot], team[slot]) == team[slot]) continue;
        Destroy(mFigures[slot]);
        mFigures[slot] = SkeletonOf(team[slot]).Instantiate(Spots.at(slot));
        // Slots 0, 1 and 2 play at 1, 0.91 and 0.82 of full speed.
        mFigures[slot]->Get<SkeletonAnimation>()->TimeScale = 1 - SLOWER_BY_SLOT * static_cast<float>(slot);
    }
}
