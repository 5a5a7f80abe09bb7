#pragma once

#include "fighters/BaseCharacter.h"

/// A fighter of the player's side: it obeys the touch controls, and profits from the boosters.
class PlayerControl final : public BaseCharacter {
public:
    void InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                     std::vector<CharacterInfo> powerLevels) override;
    bool PowerUpLevel() override;
    void OnGetHit(const HitData& hit, Vec3 point) override;

private:
    void LoadLevelPower() override;
    void ChangeAnimationController(const std::string& path) override;
    void OnLastFighterDown() override;
};
BOOST_DESCRIBE_STRUCT(PlayerControl, (BaseCharacter), ())
