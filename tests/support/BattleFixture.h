#pragma once

#include "playtest/Battles.h"
#include "support/Frames.h"
#include "support/GameFixture.h"

/// The real game in the middle of a fight.
class BattleFixture : public GameFixture {
protected:
    static constexpr std::string_view SEASONED_PLAYER = R"({"MatchCount": 10, "RateStatus": true})";

    /// Boots, and runs until the fight has begun. No ad comes before it.
    void StartFight(const BattleSetup& setup = {}, std::string_view progress = SEASONED_PLAYER);
    /// The same in a game that has been booted.
    static void EnterFight(const BattleSetup& setup = {});
    /// The enemies go on reacting to blows, but start nothing of their own.
    static void CalmEnemies();
    /// Stands the two fighters on the ground at those places.
    static void Place(float playerX, float enemyX);
    /// The same, and runs until the camera, with which the walls travel, has got there too.
    static void Settle(float playerX, float enemyX);

    /// Presses a key for one frame, and runs that frame.
    static void Press(const std::string& key);
    [[nodiscard]] static bool StepUntilIn(const BaseCharacter& fighter, StateID state, double seconds = 5);

    static BattleManager& Battle() { return BattleManager::I(); }
};
