/*
 * Brings a booted game into a running fight and puts the fighters where a test wants them.
 * StartFight or EnterFight has to come first, since the other helpers work on fighters that exist
 * only once a battle is under way. Movement goes through teleports followed by frames, so that
 * physics and camera can catch up.
 */
#include "support/BattleFixture.h"

#include "fighters/AIControl.h"
#include "fighters/FighterPhysicController.h"
#include "foundation/data/ConfigAI.h"
#include "platform/Input.h"
#include "services/remoteconfig/GameRemoteConfig.h"

void BattleFixture::StartFight(const BattleSetup& setup, std::string_view progress) {
    Boot(progress);
    EnterFight(setup);
}

void BattleFixture::EnterFight(const BattleSetup& setup) {
    BeginBattle(setup);
    ASSERT_TRUE(StepUntil([] {
        // StepUntil calls this before every frame, so the flag is off again even if the game has
        // turned it on since.
        GameRemoteConfig::I().PreBattleAdsFeature = false;
        return IsFightOn();
    }));
}

void BattleFixture::CalmEnemies() {
    // Static because each AIControl keeps a pointer to it after this call returns.
    static const ConfigAIRecord placid{.melee_range = INFINITY, .stop_atk_rate = 100};
    for (const auto& enemy : Battle().NPCInfo.CharacterList) {
        AIControl& mind = *enemy->Object().Get<AIControl>();
        mind.aiParam = &placid;
        // Ends what the enemy is already doing, which was chosen under its former parameters.
        mind.CompleteTask();
    }
}

void BattleFixture::Place(float playerX, float enemyX) {
    const float standing = -GlobalInfo::CharacterOffset.y;
    PlayerFighter().physicHandler->Teleport({playerX, standing});
    EnemyFighter().physicHandler->Teleport({enemyX, standing});
    StepFrames(3);
}

void BattleFixture::Settle(float playerX, float enemyX) {
    // The walls may hold a fighter back until the camera has come closer, so both are placed anew
    // each time, over a good 3.2 seconds in all.
    for (int i = 0; i < 8; ++i) {
        Place(playerX, enemyX);
        StepSeconds(0.4);
    }
}

void BattleFixture::Press(const std::string& key) {
    // Sooner, the key would press what has only just come into sight, or what its last press has opened.
    ASSERT_TRUE(StepUntil([&] { return !Input::IsInBurst(key); }, 1));
    Input::KeyDown(key);
    Input::KeyUp(key);
    StepFrames();
}

bool BattleFixture::StepUntilIn(const BaseCharacter& fighter, StateID state, double seconds) {
    return StepUntil([&] { return fighter.stateID() == state; }, seconds);
}
