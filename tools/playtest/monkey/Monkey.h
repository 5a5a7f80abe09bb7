#pragma once

#include <deque>
#include <set>

#include "playtest/BattleWatch.h"
#include "playtest/spar/Bot.h"

class Button;

/// Does to one run of the game whatever a player, the desktop and the outside services can do, in no sensible order.
/// Besides what a `BattleWatch` looks for, it fails on a negative balance and on a screen that is open twice.
class Monkey {
public:
    Monkey(Pilot& pilot, std::uint64_t seed);

    /// For that much unscaled time, or until it has made the game quit.
    void Play(double seconds);
    /// Fails unless pressing buttons and the back key leads to a home screen that works.
    void FindTheWayHome();
    /// Fails unless what is saved now loads back as it is. The game is not to be played on afterwards.
    static void CheckTheSave();

    const std::set<std::string>& Visited() const { return mVisited; }
    /// The last things that it did, one a line.
    std::string Trail() const;

private:
    void Act();
    void TapButton();
    void TapLargestButton();
    void TapButtonTwice();
    void TapTwoButtons();
    void Swipe();
    void PlaceOrLiftFinger();
    void PressOrReleaseKey();
    void PressBack();
    void Dawdle();
    void Fight();
    void Resize();
    void GoAway();
    void SetTheDate();
    void UpsetService();

    /// The middle of a button that a finger can reach; any point if there is none.
    Vec2 PickButton();
    Vec2 AimAt(const Button& button);
    Vec2 PickPoint();
    template <class List>
    const auto& Pick(const List& list) {
        return list[mRandom.Int(0, static_cast<int>(std::size(list)))];
    }
    void Tap(Vec2 point);
    void Step(int frames = 1);
    void CheckScreens();
    void Note(const std::string& deed);

    Pilot& mPilot;
    RandomGenerator mRandom;
    Bot mBot;
    BattleWatch mWatch;
    std::set<std::string> mVisited;
    std::deque<std::string> mTrail;
};
