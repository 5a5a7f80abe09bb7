#include "fighters/FighterPhysicController.h"
#include "skills/projectiles/Beams.h"
#include "support/BattleFixture.h"

using enum StateID;

namespace {

constexpr int KESTREL = 0, NERISSA = 6;

class Clash : public BattleFixture {
protected:
    void Face(int enemy) {
        StartFight({.Player = {KESTREL, KESTREL, 2}, .Enemy = {enemy, 3, 4}});
        CalmEnemies();
        Place(-55, 55);
    }

    static void Fire(BaseCharacter& fighter) { fighter.ChangeState(*fighter.ultimateSkillState); }
    static bool IsHurt(const BaseCharacter& fighter) { return fighter.HP() < fighter.maxHP(); }
    static std::size_t Beams() { return Scenes::ActiveRoot().GetAllInChildren<Kameha>().size(); }
};

}  // namespace

TEST_F(Clash, IsLostToAFasterBeamWithoutTapping) {
    Face(NERISSA);
    Fire(PlayerFighter());
    Fire(EnemyFighter());
    ASSERT_TRUE(StepUntilIn(PlayerFighter(), HitHardStateID, 10));
    EXPECT_TRUE(IsHurt(PlayerFighter()));
    EXPECT_FALSE(IsHurt(EnemyFighter()));
}

TEST_F(Clash, IsWonByTapping) {
    Face(NERISSA);
    Fire(PlayerFighter());
    Fire(EnemyFighter());
    for (int tap = 0; tap < 50 && PlayerFighter().stateID() == UltimateSkillStateID; ++tap) {
        Press("J");
        StepFrames(9);
    }
    EXPECT_EQ(EnemyFighter().stateID(), HitHardStateID);
    EXPECT_FALSE(IsHurt(PlayerFighter()));
}

TEST_F(Clash, OfEqualBeamsWaitsForThePlayerAndEndsIfTheLoserIsOutOfReach) {
    Face(KESTREL);
    Fire(PlayerFighter());
    Fire(EnemyFighter());
    StepSeconds(8);
    ASSERT_EQ(Beams(), 2u);

    EnemyFighter().ChangeState(*EnemyFighter().idleState);
    EnemyFighter().physicHandler->Teleport({-80, 17});
    EXPECT_TRUE(StepUntilIn(PlayerFighter(), IdleStateID, 0.1));
}

TEST_F(Clash, ThatNobodyCanPushEndsWithTheUltimatesTime) {
    Face(KESTREL);
    Battle().PlayerInfo.RequestAssist();
    Fire(EnemyFighter());
    StepSeconds(2.5);
    ASSERT_EQ(Beams(), 2u);
    EXPECT_TRUE(StepUntil([] { return Beams() == 0; }, 2));
}

TEST_F(Clash, OfKiBlastsCancelsBoth) {
    Face(KESTREL);
    for (BaseCharacter* fighter : {&PlayerFighter(), &EnemyFighter()}) {
        SceneObject& blast = *fighter->currentPowerData().normalMoveData.projectile.prefab.Instantiate();
        blast.SetLocalScale(GlobalInfo::CharacterScale);
        blast.SetPosition(fighter->Position());
        blast.SetRight(fighter->GetOpDirection());
        blast.Get<BaseSkill>()->StartSkill(*fighter);
    }
    StepSeconds(0.4);
    EXPECT_FALSE(Scenes::FindFirst<BaseSkill>());
    EXPECT_FALSE(IsHurt(PlayerFighter()) || IsHurt(EnemyFighter()));
}
