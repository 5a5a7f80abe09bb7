#pragma once

#include <cstdint>
#include <map>

#include "playtest/Pilot.h"

class BaseCharacter;
class BasicState;

/// What must hold of every battle, whoever plays it. It throws a `PlaytestFailure` for a fighter who is outside the
/// arena, not a number, stuck in one state or left untouchable, and for a battle with more results than it may have.
class BattleWatch {
public:
    /// To be called once a frame, in a battle or not.
    void Check();
    /// The results that the last battle has had. A loss that a revive took back does not count.
    int Results() const { return mResults; }

    /// To be called in the menus: nothing of a battle may be left.
    void CheckNothingIsLeft() const;

private:
    struct History {
        const BasicState* State = nullptr;
        double InStateSince = 0;
        double LastTouchable = 0;
        /// The last check that found the fighter in a team.
        std::uint64_t LastCheck = 0;
    };

    void CheckResults();
    void CheckFighter(const BaseCharacter& fighter);

    Handle<Entity> mBattle;
    std::map<const BaseCharacter*, History> mHistories;
    std::uint64_t mChecks = 0;
    int mRecordedBefore = 0;
    int mResults = 0;
    int mMainSceneObjects = 0;
};
