// Each arena in a fight: where the fighters meet, and at its right end with the controls hidden, where the repeats,
// the wall and the wing show.

#include "battle/MapInfo.h"
#include "fighters/FighterPhysicController.h"
#include "platform/Assets.h"
#include "playtest/Battles.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace {

constexpr double SETTLING_SECONDS = 1.5;

void Visit(Pilot& pilot, int arena, const std::string& name) {
    pilot.Boot();
    WriteReturningPlayer(R"({"MatchCount": 10, "RateStatus": true})");
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    pilot.Wait(1);
    GameRemoteConfig::I().PreBattleAdsFeature = false;
    BeginBattle({.Mode = GameMode::STORY});
    // The story chooses the arena by its mission; this one differs from the first only there.
    static StoryModeMission mission;
    mission = GlobalInfo::GetConfigStoryMode().Data.at(0);
    mission.MapId = arena;
    StoryModeMenu::SetNextMission(mission);
    pilot.WaitUntil(IsFightOn, "the fight to begin");
    pilot.Wait(SETTLING_SECONDS);
    pilot.SaveShapes(name);

    pilot.Find("TouchControls")->SetActive(false);
    const MapInfo& map = *BattleManager::I().currentMap;
    constexpr float APART = 30;
    EnemyFighter().physicHandler->Teleport({map.right - MapInfo::LeftRightOffset, EnemyFighter().Position().y});
    PlayerFighter().physicHandler->Teleport(
        {map.right - MapInfo::LeftRightOffset - APART, PlayerFighter().Position().y});
    pilot.Wait(SETTLING_SECONDS);
    pilot.SaveShapes(name + "-end");
}

const GalleryPages sArenas("arenas", [] {
    std::map<std::string, PageArtist> pages;
    // As plain JSON: pages are listed before any game runs.
    const Json table = Assets::Document("DataTable/ConfigBattleMap");
    for (const Json& arena : table.At("records").AsArray()) {
        const std::string name = arena.At("prefab").AsString();
        pages["arena-" + name] = [name, id = static_cast<int>(arena.At("id").AsInteger())](Pilot& pilot) {
            Visit(pilot, id, name);
        };
    }
    return pages;
});

}  // namespace
