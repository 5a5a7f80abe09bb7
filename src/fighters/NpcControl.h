#pragma once

#include "fighters/BaseCharacter.h"

class AIControl;

/// A fighter of the computer's side: its states ask its `AIControl` what to do next.
class NpcControl final : public BaseCharacter {
public:
    void InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                     std::vector<CharacterInfo> powerLevels) override;
    void OnWin() override;
    void OnGetDame(int dame) override;

    AIControl& GetAIControl() const { return *aiControl; }

private:
    void MakeFSM() override;
    void LoadLevelPower() override;
    void ChangeAnimationController(const std::string& path) override;
    void OnDead() override;
    void OnLastFighterDown() override;

    Handle<AIControl> aiControl;
};
BOOST_DESCRIBE_STRUCT(NpcControl, (BaseCharacter), ())
