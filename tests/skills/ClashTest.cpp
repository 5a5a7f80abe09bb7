#include "fighters/FighterPhysicController.h"
#include "skills/projectiles/Beams.h"
#include "support/BattleFixture.h"

using enum StateID;

namespace {

constexpr int KESTREL = 0, NERISSA = 6, ORSOLO = 17, YSOLDE = 18, CORVANE = 19;

class Clash : public BattleFixture {
protected:
    void Face(int enemy, int player = KESTREL) {
        StartFight({.Player = {player, player, 2}, .Enemy = {enemy, 3, 4}});
        CalmEnemies();
        Place(-55, 55);
    }

    static void Fire(BaseCharacter& fighter) { fighter.ChangeState(*fighter.ultimateSkillState); }
    static bool IsHurt(const BaseCharacter& fighter) { return fighter.HP() < fighter.maxHP(); }
    static std::size_t Beams() { return Scenes::ActiveRoot().GetAllInChildren<Kameha>().size(); }
    static std::size_t BeamsThatCannotClash() { return Scenes::ActiveRoot().GetAllInChildren<KamehaNew>().size(); }

    /// Taps while the player's ultimate lasts.
    static void TapThrough(BaseCharacter& fighter) {
        for (int tap = 0; tap < 50 && fighter.stateID() == UltimateSkillStateID; ++tap) {
            Press("J");
            StepFrames(9);
        }
    }

    /// His ultimate passes the opponent, holds it in a flurry, and ends in a beam that the control, not the state,
    /// sends. The opponent's beam meets it. False if the two beams are not there together.
    [[nodiscard]] bool MeetTheBeamAtTheEndOfOrsolosMove() {
        Face(KESTREL, ORSOLO);
        BaseCharacter &orsolo = PlayerFighter(), &rival = EnemyFighter();
        Fire(orsolo);
        // The flurry would stop the rival's ultimate, but it misses a fighter who cannot be touched, such as one who
        // has just come in. The rival casts once he has passed it, towards him, so that both beams appear together.
        StepSeconds(0.7);
        rival.SetTouchable(false);
        StepSeconds(0.22);
        Fire(rival);
        StepSeconds(0.9);
        rival.SetTouchable(true);
        return StepUntil([] { return Beams() == 2; }, 0.5);
    }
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
    TapThrough(PlayerFighter());
    EXPECT_EQ(EnemyFighter().stateID(), HitHardStateID);
    EXPECT_FALSE(IsHurt(PlayerFighter()));
}

TEST_F(Clash, WithTheBeamAtTheEndOfAMoveIsWonByTapping) {
    ASSERT_TRUE(MeetTheBeamAtTheEndOfOrsolosMove());
    BaseCharacter &orsolo = PlayerFighter(), &rival = EnemyFighter();
    TapThrough(orsolo);
    EXPECT_EQ(rival.stateID(), HitHardStateID);
    EXPECT_FALSE(IsHurt(orsolo));
}

// Until somebody taps, the beams stand against each other for longer than either ultimate would last on its own.
TEST_F(Clash, WithTheBeamAtTheEndOfAMoveHoldsBothUltimatesWhileNobodyTaps) {
    ASSERT_TRUE(MeetTheBeamAtTheEndOfOrsolosMove());
    BaseCharacter &orsolo = PlayerFighter(), &rival = EnemyFighter();
    StepSeconds(std::max(orsolo.currentPowerData().ultimateMoveData.endTime,
                         rival.currentPowerData().ultimateMoveData.endTime));
    EXPECT_EQ(orsolo.stateID(), UltimateSkillStateID);
    EXPECT_EQ(rival.stateID(), UltimateSkillStateID);
    EXPECT_FALSE(IsHurt(orsolo) || IsHurt(rival));
    EXPECT_EQ(Beams(), 2u);
}

// Such a beam gives up where it touches another, before either has reached a fighter. The other, which has not touched
// it yet, goes on.
TEST_F(Clash, OfBeamsThatCannotClashIsLostByTheFirstToTouch) {
    Face(YSOLDE, YSOLDE);
    Fire(PlayerFighter());
    Fire(EnemyFighter());
    ASSERT_TRUE(StepUntil([] { return BeamsThatCannotClash() == 2; }, 2));
    ASSERT_TRUE(StepUntil([] { return BeamsThatCannotClash() < 2; }, 2));
    EXPECT_FALSE(IsHurt(PlayerFighter()) || IsHurt(EnemyFighter()));
    BaseCharacter& loser = PlayerFighter().stateID() == UltimateSkillStateID ? EnemyFighter() : PlayerFighter();
    EXPECT_EQ(loser.stateID(), IdleStateID);
    EXPECT_TRUE(StepUntilIn(loser, HitHardStateID, 3));
}

// The feathers fly first, and the crow after them. Both vanish at the beam, and the crow's end ends his move.
TEST_F(Clash, WithABeamStopsTheBlastsAndThePhantomThatMeetIt) {
    Face(CORVANE, YSOLDE);
    Place(-100, 100);
    BaseCharacter& corvane = EnemyFighter();
    Fire(corvane);
    StepSeconds(0.3);
    Fire(PlayerFighter());
    ASSERT_TRUE(StepUntil([&] { return corvane.stateID() != UltimateSkillStateID; }, 4));
    EXPECT_EQ(corvane.stateID(), IdleStateID);
    EXPECT_FALSE(IsHurt(corvane));
    EXPECT_TRUE(StepUntilIn(corvane, HitHardStateID, 2));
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
