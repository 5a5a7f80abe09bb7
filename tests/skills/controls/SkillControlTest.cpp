#include "battle/MapInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr int OMBRA = 2, SORREL = 3, ORSOLO = 17, ZAHRIN = 27;

class PassingUltimate : public BattleFixture, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(PassingUltimate, StaysInFrontOfAnOpponentAtTheEndOfTheArena) {
    StartFight({.Player = {GetParam(), 0, 23}});
    CalmEnemies();
    const float end = Battle().currentMap->right;
    // The walls ride on the camera, which takes a moment to get there.
    for (int i = 0; i < 20; ++i) {
        Place(end - 60, end - 12);
        StepSeconds(0.2);
    }
    ASSERT_GT(EnemyFighter().Position().x, end - 15);

    BaseCharacter& caster = PlayerFighter();
    caster.ChangeState(*caster.ultimateSkillState);
    float leastGap = end;
    EXPECT_TRUE(StepUntil(
        [&] {
            leastGap = std::min(leastGap, EnemyFighter().Position().x - caster.Position().x);
            return EnemyFighter().stateID() == StateID::HitHardStateID;
        },
        5));
    EXPECT_GT(leastGap, 10);
}

INSTANTIATE_TEST_SUITE_P(Authored, PassingUltimate, testing::Values(OMBRA, SORREL, ORSOLO, ZAHRIN));
