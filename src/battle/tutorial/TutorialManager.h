#pragma once

#include "foundation/framework/Singleton.h"

class NpcControl;
class PlayerControl;

/// Teaches the controls in the first battle, and later shows the way around the home screen.
class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    enum class eTutorialUIStep { None = -1, Reward, Casino, NUM };

    bool OnTutorial = false;

    void SetupBattleTutorial(PlayerControl&, NpcControl&) {}
    void StartTutorialMove() {}
    void SetBlockSuccess() {}
    void SetPlaySuperKI() {}
    void SetPlaySupportSkill() {}
    void SetChangeFighter() {}
    void TrackComeBack() {}

    void StartUITutorial(eTutorialUIStep) {}
};
