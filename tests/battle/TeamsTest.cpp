/*
 * Checks the rules of a team battle below the level of the result screens: the ki pool, switching,
 * assists, deaths, the revive, survival waves, the rising damage and the camera. The tests drive a
 * live battle by keys, direct hits and knockouts, stepping time in between, and then read the
 * fighters and the battle. Most of them calm the enemies first, so that no stray blow disturbs the
 * numbers. The waits sit just before or just after a limit, so their lengths are part of what is
 * checked.
 */
#include <set>

#include "battle/BattleCamera.h"
#include "battle/MapInfo.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "skills/BaseSkill.h"
#include "support/BattleFixture.h"

using enum StateID;

namespace {

class Teams : public BattleFixture {
protected:
    // Counts by place in the team, so it names the same fighter after a switch, while
    // PlayerFighter() follows whoever is on the field. A slot beyond the team throws.
    static BaseCharacter& Member(int slot) { return *Battle().PlayerInfo.CharacterList.at(slot); }

    // Takes the function and not a fighter, because each knockout brings the next one onto the
    // field and the call has to look again.
    static void KnockOutTeam(BaseCharacter& (*onField)()) {
        for (int i = 0; i < GlobalInfo::MaxChar; ++i) KnockOut(onField());
    }
};

using BattleView = BattleFixture;

}  // namespace

TEST_F(Teams, ThePoolStartsHalfFullOrFullWithTheBooster) {
    StartFight({}, R"({"MatchCount": 10, "BoosterNum": [0, 999999, 999999]})");
    // The pool is 50 plus the maxKI of every fighter in the team. The enemy, without a booster,
    // starts with half of it rounded down, and the player with all of it.
    float cap = 50;
    for (const auto& enemy : Battle().NPCInfo.CharacterList) cap += enemy->currentPowerData().maxKI;
    EXPECT_EQ(EnemyFighter().maxKI(), cap);
    EXPECT_EQ(EnemyFighter().KI(), std::floor(cap / 2));
    EXPECT_TRUE(PlayerFighter().IsMaxKi());

    const int first = PlayerFighter().currentPowerData().maxHP;
    EXPECT_EQ(PlayerFighter().HP(), first * 3 / 2);
    PlayerFighter().PowerUpLevel();
    const int second = PlayerFighter().currentPowerData().maxHP;
    // The booster adds half to the health, and a level gained adds half of the increase once more.
    // With 100 and then 120 as the plain values, the fighter starts at 150 and then has 180 + 10 =
    // 190.
    EXPECT_EQ(PlayerFighter().maxHP(), second * 3 / 2 + (second - first) / 2);
}

TEST_F(Teams, ASwitchSwapsPlacesAndIsRefusedForHalfASecond) {
    StartFight();
    CalmEnemies();
    const Vec3 place = Member(0).Position();
    Press("E");
    EXPECT_EQ(&PlayerFighter(), &Member(2));
    EXPECT_EQ(Member(2).Position().x, place.x);
    // The fighter leaving the field can no longer be hurt, although it is still near the fight.
    Member(0).OnGetHit({.dame = 50}, {});
    EXPECT_EQ(Member(0).HP(), Member(0).maxHP());

    StepSeconds(0.4);
    // Fighters off the field are parked far to the left, beyond -90000. The Q at 0.4 seconds is
    // refused, and the same key 0.2 seconds later, past the half second, brings the first fighter
    // back.
    EXPECT_LT(Member(0).Position().x, -90000);
    // A delayed blow that was meant for it must not keep it from coming back.
    Member(0).OnGetHit({.dame = 50}, {});
    EXPECT_EQ(Member(0).HP(), Member(0).maxHP());
    Press("Q");
    EXPECT_EQ(&PlayerFighter(), &Member(2));
    StepSeconds(0.2);
    Press("Q");
    EXPECT_EQ(&PlayerFighter(), &Member(0));
}

TEST_F(Teams, AFighterKilledWhileJumpingInDiesAndTheNextComesInAwayFromTheEnemy) {
    StartFight();
    CalmEnemies();
    KnockOut(Member(0));
    ASSERT_EQ(Member(1).stateID(), AssitJumpInID);
    // The newcomer lands halfway between the middle and the left edge of the view, which keeps it
    // clear of the enemy.
    EXPECT_NEAR(Member(1).Position().x, BattleCamera::I().GetLeft() / 2, 2);
    // This knockout strikes during the jump. The fighter has to end in its dead state with its
    // collider off, and must not finish its entry, or the third would not get its turn.
    KnockOut(Member(1));

    EXPECT_EQ(Member(1).currentState, Member(1).deadState.get());
    EXPECT_FALSE(Member(1).bodyCollider->IsEnabled());
    EXPECT_TRUE(StepUntilIn(Member(2), IdleStateID));
    EXPECT_FALSE(Battle().IsDecided());
}

TEST_F(Teams, AnAssistCostsTheCurrentFightersPriceAndItsDeathSwitchesNobody) {
    StartFight();
    CalmEnemies();
    Member(0).SetKI(Member(0).maxKI());
    Press("O");
    ASSERT_TRUE(StepUntilIn(Member(1), UltimateSkillStateID));
    // The price is that of the fighter who called, not of the one who comes to help.
    EXPECT_EQ(Member(0).KI(), Member(0).maxKI() - Member(0).currentPowerData().ultimateMoveData.kiCost);
    EXPECT_FALSE(Battle().PlayerInfo.CanRequestAssist());

    KnockOut(Member(1));
    EXPECT_EQ(Member(1).currentState, Member(1).deadState.get());
    // The dead helper was not the one on the field, so nobody takes over. It is cleared away about
    // a second later, and the next call goes to slot 2, since slot 1 is dead.
    EXPECT_EQ(&PlayerFighter(), &Member(0));
    StepSeconds(1.1);
    EXPECT_LT(Member(1).Position().x, -90000);

    ASSERT_TRUE(StepUntil([] { return Battle().PlayerInfo.CanRequestAssist(); }, 5));
    Press("O");
    EXPECT_EQ(Member(2).stateID(), AssitJumpInID);
}

TEST_F(Teams, TheNextFighterArrivesInsideTheArenaThoughTheCloseUpLooksPastItsEnd) {
    StartFight();
    CalmEnemies();
    // Places the fight at the left end of the arena, where the edge of a close-up can lie beyond
    // the wall. An entry point taken from the view alone would put the next fighter outside.
    Settle(-285, -255);
    BattleCamera::I().StartSlowMotionFX(1, true);
    KnockOut(PlayerFighter());
    ASSERT_TRUE(StepUntil([] { return PlayerFighter().stateID() == AssitJumpInID; }));
    EXPECT_GT(PlayerFighter().Position().x, Battle().currentMap->left);
}

TEST_F(Teams, NoHitLandsBetweenTheEndAndTheReviveAndTheRevivedCanBeSwitchedTo) {
    StartFight();
    CalmEnemies();
    KnockOutTeam(PlayerFighter);
    ASSERT_TRUE(Battle().IsDecided());
    // The battle is already lost, so these blows must not count: all three enemies stay alive and
    // no win is recorded.
    KnockOutTeam(EnemyFighter);
    EXPECT_EQ(Battle().NPCInfo.AliveCount(), 3);
    EXPECT_EQ(GameData::I().GetWinCount(), 0);

    // The lose popup has to be up before it is popped, since PopSelf acts on whichever menu is
    // current.
    ASSERT_TRUE(StepUntil([] { return TopScreen() == GlobalInfo::UIPopupLose; }));
    ASSERT_TRUE(CanvasManager::PopSelf(*CanvasManager::GetCurrentMenu()));
    Battle().Reborn();
    ASSERT_TRUE(StepUntil(IsFightOn));
    const BaseCharacter& first = PlayerFighter();
    // The revive returns two fighters, the first at half health and the one in reserve at 0.3 of
    // it, and it cannot be used again.
    EXPECT_EQ(first.HP(), first.maxHP() / 2);
    EXPECT_EQ(Battle().PlayerInfo.AliveCount(), 2);
    EXPECT_FALSE(Battle().CanReborn());

    Battle().PlayerInfo.SwitchCharacter(0, false);
    EXPECT_NE(&PlayerFighter(), &first);
    EXPECT_EQ(PlayerFighter().HP(), RoundToInt(PlayerFighter().maxHP() * 0.3));
    EXPECT_TRUE(StepUntilIn(PlayerFighter(), IdleStateID));
}

TEST_F(Teams, TheDamageRisesEveryThirtyFiveSecondsOfFightingThroughAWaveAndARevive) {
    StartFight({.Mode = GameMode::SURVIVAL});
    CalmEnemies();
    const auto riseTo = [](float modifier) {
        return StepUntil([=] { return Battle().GlobalDamageModifier() == modifier; }, 40);
    };
    ASSERT_TRUE(riseTo(2));
    double counted = Time::Now();

    // These 30 seconds and the 4.2 of the change of wave leave less than one of the 35. Had the
    // count stopped or begun again between the waves, the rise to 3 would come too late for the
    // tolerance of 0.02.
    StepSeconds(30);
    KnockOutTeam(EnemyFighter);
    StepSeconds(4.2);
    ASSERT_EQ(Battle().GetDefeatNumber(), 1);
    // The new wave is a new team, which the earlier call did not calm.
    CalmEnemies();
    ASSERT_TRUE(riseTo(3));
    EXPECT_NEAR(Time::Now() - counted, GlobalInfo::x2DamageTime, 0.02);
    counted = Time::Now();

    // With two seconds to go, the battle is lost; the lose screen then waits on the player.
    StepSeconds(33);
    KnockOutTeam(PlayerFighter);
    ASSERT_TRUE(Battle().IsDecided());
    const double decided = Time::Now();
    ASSERT_TRUE(StepUntil([] { return TopScreen() == GlobalInfo::UIPopupLose; }));
    // Together with the 33 seconds fought, these ten would pass the 35, yet the modifier stays at
    // 3 because the lose screen does not count.
    StepSeconds(10);
    EXPECT_EQ(Battle().GlobalDamageModifier(), 3);
    const auto notice = [] { return BattleMenu::I().x2DamageNotice->Object().IsActive(); };
    EXPECT_FALSE(notice());

    ASSERT_TRUE(CanvasManager::PopSelf(*CanvasManager::GetCurrentMenu()));
    Battle().Reborn();
    const double revived = Time::Now();
    ASSERT_TRUE(riseTo(4));
    // Adds the time fought before the defeat to the time since the revive, about 33 + 2 = 35, and
    // leaves out the wait between them.
    EXPECT_NEAR(decided - counted + Time::Now() - revived, GlobalInfo::x2DamageTime, 0.02);
    EXPECT_TRUE(notice());
}

TEST_F(Teams, SurvivalBringsNewTeamsUntilTwelveFightersAreDrawnAndABeatenTeamsSkillsGoWithIt) {
    StartFight({.Mode = GameMode::SURVIVAL});
    // Holds each fighter once. Three to start with and three new ones in each of three waves make
    // 12; any repeat would leave the set smaller.
    std::set<int> met = {0, 2, 23};
    Handle<BaseSkill> stray;
    for (int wave = 1; wave <= 3; ++wave) {
        CalmEnemies();
        for (const auto& enemy : Battle().NPCInfo.CharacterList) met.insert(enemy->CharacterId);
        // The handle turns false when its skill is destroyed, so from the second wave on this
        // shows that the last team's skill went with it. The blast has no speed and a life of 99,
        // so it would not have gone by itself.
        EXPECT_FALSE(stray);
        stray = Spawn(R"({"position": [0, 200], "components": {"KiBlast": {"moveSpeed": 0, "lifeTime": 99}}})")
                    ->Get<BaseSkill>();
        stray->StartSkill(EnemyFighter());

        EXPECT_FALSE(Battle().IsDecided());
        KnockOutTeam(EnemyFighter);
        EXPECT_EQ(Battle().GetDefeatNumber(), wave);
        if (wave < 3) StepSeconds(4.2);
    }
    EXPECT_TRUE(Battle().IsDecided());
    EXPECT_EQ(met.size(), 12u);
}

TEST_F(Teams, MarkersTellTwinsApart) {
    StartFight({.Enemy = {1, 23, 4}});
    StepFrames();
    EXPECT_EQ(Scenes::Roots().back()->Find("P1Indicator")->Position().x, PlayerFighter().Position().x);
    EXPECT_EQ(Scenes::Roots().back()->Find("P2Indicator")->Position().x, EnemyFighter().Position().x);
}

TEST_F(BattleView, ZoomsWithTheDistanceAndStaysInsideTheArena) {
    StartFight();
    CalmEnemies();
    const BattleCamera& camera = BattleCamera::I();
    // The size is half the distance, held between 52 and 70: 122 apart gives 61, 40 apart stops at
    // 52 and 192 apart at 70. In the last case the midpoint of 270 is too close to the wall at
    // 300, so the camera is held back.
    const std::tuple<float, float, float> cases[] = {{-20, 20, 52}, {-61, 61, 61}, {-96, 96, 70}, {260, 280, 52}};
    for (const auto& [player, enemy, size] : cases) {
        // The fighters are put back in place every second, so that they cannot drift while the
        // camera glides to its goal.
        for (int second = 0; second < 6; ++second) {
            Place(player, enemy);
            StepSeconds(1);
        }
        EXPECT_NEAR(camera.MainCamera()->OrthographicSize, size, 0.1);
        EXPECT_NEAR(camera.Object().Position().x, std::min((player + enemy) / 2, 300 - camera.GetRight()), 0.5);
        EXPECT_NEAR(camera.Object().Position().y, std::max(size * 5 / 7, size - 30), 0.5);
    }
}

TEST_F(BattleView, SlowMotionWaitsOutAPauseAndThenGoesOn) {
    StartFight();
    CalmEnemies();
    PlayerFighter().CriticalHitCameraEffect();
    StepFrames(20);
    Press("Escape");
    StepSeconds(3);
    EXPECT_EQ(Time::Scale(), 0);

    Press("Escape");
    // The 20 frames before the pause and these 30 are still slow, and 15 more end it. The three
    // paused seconds use up none of the effect, and leaving the pause restores 0.2 rather than 1.
    StepFrames(30);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    StepFrames(15);
    EXPECT_EQ(Time::Scale(), 1);
}
