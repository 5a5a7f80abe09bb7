#pragma once

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "fighters/BaseCharacter.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/story/StoryModeMenu.h"
#include "platform/Ui.h"

// Short cuts into and out of a battle, for tests and playtests.

struct BattleSetup {
    GameMode Mode = GameMode::VERSUS;
    TeamIds Player = {0, 2, 23};
    /// In the story the mission's own team fights instead.
    TeamIds Enemy = {1, 3, 4};
    GameDifficult Difficulty = GameDifficult::EASY;
    int Mission = 0;
};

/// Does what the menus do when "FIGHT" is pressed.
inline void BeginBattle(const BattleSetup& setup) {
    const StoryModeMission& mission = GlobalInfo::GetConfigStoryMode().Data.at(setup.Mission);
    StoryModeMenu::SetNextMission(mission);
    GameData::I().SetCurrentGameMode(setup.Mode);
    GameData::I().SetDifficulty(setup.Mode, setup.Difficulty);
    GameManager::I().P1FighterID = setup.Player;
    GameManager::I().P2FighterID = setup.Mode == GameMode::STORY ? mission.CharacterIds : setup.Enemy;
    CanvasManager::Push(GlobalInfo::UIMenuPreBattle);
}

/// The battle's scene is open, and both teams are in it.
inline bool IsBattleBuilt() {
    return BattleManager::IsInstanceValid() && !BattleManager::I().NPCInfo.CharacterList.empty();
}

/// From "FIGHT" to the knock-out.
inline bool IsFightOn() {
    return IsBattleBuilt() && BattleMenu::I().PauseButton->Object().IsActiveInScene();
}

inline BaseCharacter& PlayerFighter() {
    return *BattleManager::I().PlayerInfo.CurrentCharacter();
}

inline BaseCharacter& EnemyFighter() {
    return *BattleManager::I().NPCInfo.CurrentCharacter();
}

/// A blow that nothing stops and nobody survives.
inline void KnockOut(BaseCharacter& victim) {
    constexpr int FATAL = 1'000'000;
    victim.OnGetHit({.hitType = HitType::Broken, .dame = FATAL}, victim.Position());
}
