#pragma once

#include "playtest/BattleWatch.h"
#include "playtest/Battles.h"
#include "playtest/spar/Bot.h"

struct BattleOutcome {
    bool IsWon = false;
    /// Of game time, from "FIGHT" to the first knock-out.
    double Seconds = 0;
};

/// Takes a seasoned player through whole battles, from the versus screen back to the menus, under a `BattleWatch`.
class Sparring {
public:
    /// In a duel the computer plays the player's side too, and nothing is paused or revived.
    Sparring(Pilot& pilot, std::uint64_t seed, bool isDuel);

    BattleOutcome Play(const BattleSetup& setup);

private:
    void Step();
    void StepUntil(const std::function<bool()>& condition, const std::string& what);
    /// Until the knock-out, or for that much game time.
    void Fight(double seconds);
    void PauseAndResume();
    bool TryRevive();
    void LeaveTraining();
    void ReturnToMenus();
    void Press(const Button& button);

    Pilot& mPilot;
    RandomGenerator mRandom;
    Bot mBot;
    BattleWatch mWatch;
    bool mIsDuel;
};
