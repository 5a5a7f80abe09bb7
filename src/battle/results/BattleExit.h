#pragma once

#include "foundation/framework/Utility.h"

/// The one way out of a battle's scene, shared by the pause, lose and win screens.
struct BattleExit {
    /// The screen that leaves, for the ad's analytics.
    std::string Location;
    /// The screen to arrive at.
    std::string Menu;
    /// Game time for which the battle stays in view.
    float Delay = 0;
    /// Reports the result, once the delay is over.
    Action Track = nullptr;
    /// A player who has just watched a video is spared the interstitial.
    bool HasWatchedVideo = false;
    Action OnArrival = nullptr;

    /// Unloads the battle, closes every screen and opens the menu. Does nothing while an exit is under way.
    static void Begin(BattleExit exit);
    static bool IsUnderWay();
    /// The menu after a battle that was lost or given up. In the player's very first battle that is the home screen,
    /// and the mode is set to the story; a tournament is told of the lost match.
    static std::string Forfeit();
    static bool IsFirstBattle();
};
