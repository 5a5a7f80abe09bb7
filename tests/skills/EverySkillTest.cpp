/*
 * Casts the authored skills of the fighters in a real battle and checks that each one hits, deals
 * a fair amount and leaves the scene as it was. EverySkill runs one skill through a list of
 * situations, then as an assist if it is an ultimate, then with a dying victim and a dying caster.
 * Every round starts with Arrange, which restores health, and ends with ExpectAllIsCalm, which
 * compares the scene with the objects noted in SetUp. The Grinding tests look closer at skills
 * that deal several small hits before a big one.
 */
#include <set>

#include "fighters/FighterPhysicController.h"
#include "fighters/states/CombatStates.h"
#include "platform/Physics.h"
#include "platform/Skeleton.h"
#include "skills/BaseSkill.h"
#include "skills/animation/TQBaseAnimator.h"
#include "support/BattleFixture.h"

using enum StateID;

namespace {

constexpr int FIGHTER_COUNT = 30;
constexpr int KESTREL = 0, TOCSIN = 7, YSOLDE = 18;

using Move = std::unique_ptr<BasicState> BaseCharacter::*;

// The state is a pointer to a member, not a state, because the list is built before any fighter
// exists. Cast applies it to the player's fighter of the moment.
struct Skill {
    int Fighter;
    Move State;
    const char* Name;
};

// Gives 61 skills: one ki blast, for fighter 0 only, and two for each of the 30 fighters.
std::vector<Skill> AuthoredSkills() {
    std::vector<Skill> skills = {{0, &BaseCharacter::normalSkillState, "KiBlast"}};
    for (int id = 0; id < FIGHTER_COUNT; ++id) {
        skills.push_back({id, &BaseCharacter::superSkillState, "StrongAttack"});
        skills.push_back({id, &BaseCharacter::ultimateSkillState, "Ultimate"});
    }
    return skills;
}

// What disturbs the cast. Guarded begins before it, while Jumped and Interrupted come a moment
// after its start.
enum class Twist { None, Guarded, Jumped, Interrupted };

struct Situation {
    const char* Name;
    float Caster, Target;
    Twist What = Twist::None;
};

// Positions are along the x axis. The undisturbed situations must stay ahead of the guarded one,
// which is measured against the highest damage they gave.
const Situation SITUATIONS[] = {
    {"facing right", -30, 30},
    {"facing left", 30, -30},
    {"close up", 0, 26},
    {"with the target at the wall", 225, 285},
    {"from the wall", -285, -225},
    {"at a guard", -30, 30, Twist::Guarded},
    {"at a jump", 30, -30, Twist::Jumped},
    {"and being hit", -30, 30, Twist::Interrupted},
};

/// The player has the skill's fighter in the first two places, so that it can be both caster and assist.
class EverySkill : public BattleFixture, public testing::WithParamInterface<Skill> {
protected:
    void SetUp() override {
        StartFight({.Player = {GetParam().Fighter, GetParam().Fighter, 2}});
        CalmEnemies();
        // Must come after StartFight: what stands in the scene now belongs there, and anything
        // else found later counts as a leftover.
        for (const SceneObject& object : Scenes::ActiveRoot().Children()) mFurniture.insert(&object);
    }

    static bool IsUltimate() { return GetParam().State == &BaseCharacter::ultimateSkillState; }

    /// The walls ride on the camera, which takes a moment to get there.
    static void Arrange(float caster, float target) {
        Settle(caster, target);
        // Full energy lets an ultimate be cast again in each round. Full health on the caster
        // makes any damage to him visible at the end of it.
        PlayerFighter().SetKI(PlayerFighter().maxKI());
        PlayerFighter().SetHP(PlayerFighter().maxHP());
        EnemyFighter().SetHP(STURDY);
    }

    /// A strong attack lands its big hit, and deals about what the caster's light and heavy blows do together.
    static std::pair<double, double> FairDamage() {
        // Returns the least and the most damage allowed. For a strong attack they come from the
        // caster's own hit records: blows of 20 and 60 would allow at most 80 * 1.05 = 84.
        if (IsUltimate()) return {120, 450};
        if (GetParam().State != &BaseCharacter::superSkillState) return {20, 120};
        const auto dame = [](HitDataIndexName key) { return PlayerFighter().GetHitData(key)->dame; };
        constexpr double ROUNDING = 1.05;
        return {dame(HitDataIndexName::SUPER_ATK_2),
                (dame(HitDataIndexName::ATK_COMBO_1) + dame(HitDataIndexName::ATK_COMBO_4)) * ROUNDING};
    }

    static void Cast() { PlayerFighter().ChangeState(*(PlayerFighter().*GetParam().State)); }
    // Takes the battle's damage modifier out again: 300 health lost at a modifier of 2 is 150. It
    // uses the modifier at the time of the call, so the result holds only if that has not changed
    // since the cast. The enemy must have started from STURDY.
    static double DamageDealt() { return (STURDY - EnemyFighter().HP()) / double{Battle().GlobalDamageModifier()}; }

    // Waits for both fighters to stand idle on the ground with no new object in the scene, then
    // looks at what a skill could have left altered in them: collider, animation speed, animation
    // and height. The fighters are fetched anew, so after a death this checks the ones who are
    // fighting now.
    void ExpectAllIsCalm() const {
        constexpr double LONGEST_AFTERMATH = 9;
        const auto leftovers = [&] {
            std::string names;
            for (const SceneObject& object : Scenes::ActiveRoot().Children()) {
                if (!mFurniture.contains(&object)) names += object.Name + " ";
            }
            return names;
        };
        const auto isStanding = [](const BaseCharacter& fighter) {
            return fighter.stateID() == IdleStateID && fighter.physicHandler->IsGrounded;
        };
        EXPECT_TRUE(
            StepUntil([&] { return isStanding(PlayerFighter()) && isStanding(EnemyFighter()) && leftovers().empty(); },
                      LONGEST_AFTERMATH))
            << "left: " << leftovers();
        StepFrames(2);

        for (const BaseCharacter* fighter : {&PlayerFighter(), &EnemyFighter()}) {
            SkeletonAnimation& skeleton = *fighter->animator->Object().Get<SkeletonAnimation>();
            EXPECT_TRUE(fighter->bodyCollider->IsEnabled());
            EXPECT_EQ(skeleton.TimeScale, 1);
            EXPECT_EQ(skeleton.Current()->Animation->Name, "idle");
            EXPECT_FLOAT_EQ(fighter->Position().y, 17);
        }
    }

    static constexpr int STURDY = 100000;

private:
    // Only addresses are compared; the objects are not owned here.
    std::set<const SceneObject*> mFurniture;
};

}  // namespace

TEST_P(EverySkill, LandsWhereItShouldAndLeavesNothingBehind) {
    double unguarded = 0;
    for (const Situation& situation : SITUATIONS) {
        SCOPED_TRACE(situation.Name);
        Arrange(situation.Caster, situation.Target);
        // Damage doubles at set times of the battle, which makes a sum over a step meaningless.
        const float modifier = Battle().GlobalDamageModifier();
        BaseCharacter& enemy = EnemyFighter();
        if (situation.What == Twist::Guarded) {
            enemy.inputCtr->blockHold = true;
            enemy.ChangeState(*enemy.blockState);
        }

        Cast();
        // Long enough for the move to be under way, so that the jump or the blow falls in the
        // middle of it.
        StepSeconds(IsUltimate() ? 0.9 : 0.2);
        if (situation.What == Twist::Jumped) enemy.physicHandler->Jump(GlobalInfo::CharacterJump * Vec2(0, 1));
        // The blow names no damage, so the check for full health below holds in this situation
        // too.
        if (situation.What == Twist::Interrupted)
            PlayerFighter().OnGetHit({.hitType = HitType::Broken, .stunTime = 0.3f}, {});
        EXPECT_TRUE(StepUntilIn(PlayerFighter(), IdleStateID, 8));
        StepSeconds(1);
        // The guard has to be let go first, since the check that follows waits for the enemy to be
        // idle.
        enemy.inputCtr->blockHold = false;
        ExpectAllIsCalm();

        // A changed modifier would spoil DamageDealt, so such a round is not measured.
        if (situation.What == Twist::None && Battle().GlobalDamageModifier() == modifier) {
            const auto [least, most] = FairDamage();
            EXPECT_GE(DamageDealt(), least);
            EXPECT_LE(DamageDealt(), most);
            unguarded = std::max(unguarded, DamageDealt());
        }
        if (situation.What == Twist::Guarded) {
            // Damage may have risen by a step in the middle of either cast.
            EXPECT_LE(DamageDealt(), unguarded * 1.5);
        }
        EXPECT_EQ(PlayerFighter().HP(), PlayerFighter().maxHP());
    }

    if (IsUltimate()) {
        SCOPED_TRACE("as an assist");
        Arrange(-30, 30);
        // The second place holds the same fighter, so the assist performs the ultimate under test.
        // Once done he is in the null state and parked far outside the arena.
        const BaseCharacter& mate = *Battle().PlayerInfo.CharacterList[1];
        Battle().PlayerInfo.RequestAssist();
        EXPECT_TRUE(StepUntilIn(mate, NullStateID, 8));
        ExpectAllIsCalm();
        EXPECT_GE(DamageDealt(), 120);
        EXPECT_LT(mate.Position().x, -90000);
    }

    {
        SCOPED_TRACE("and killing");
        Arrange(-30, 30);
        // Holds on to the one who dies. EnemyFighter() has to give another fighter by the end,
        // whose collider is on while the victim's is off.
        const BaseCharacter& victim = EnemyFighter();
        // After Arrange, which would set the health back to STURDY.
        EnemyFighter().SetHP(1);
        Cast();
        EXPECT_TRUE(StepUntil([&] { return victim.isDead(); }, 8));
        EXPECT_FALSE(IsHitState(PlayerFighter().stateID()));
        ExpectAllIsCalm();
        EXPECT_FALSE(victim.bodyCollider->IsEnabled());
    }

    SCOPED_TRACE("and dying");
    Arrange(-30, 30);
    BaseCharacter& caster = PlayerFighter();
    Cast();
    // Knocks the caster out in mid-move, so his skill has to be cleared away without him finishing
    // it.
    StepSeconds(IsUltimate() ? 1.1 : 0.3);
    KnockOut(caster);
    ExpectAllIsCalm();
    EXPECT_FALSE(caster.bodyCollider->IsEnabled());
    EXPECT_EQ(caster.animator->Object().Get<SkeletonAnimation>()->Current()->Animation->Name, "die");
}

// Gives names such as UltimateOfFighter7, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Authored, EverySkill, testing::ValuesIn(AuthoredSkills()), [](const auto& test) {
    return fmt::format("{}OfFighter{}", test.param.Name, test.param.Fighter);
});

using Grinding = BattleFixture;

TEST_F(Grinding, ABurstWithoutItsBigHitLeavesTheEndOfTheMoveToItsState) {
    StartFight({.Player = {TOCSIN, 0, 2}});
    CalmEnemies();
    BaseCharacter& caster = PlayerFighter();
    const float length = caster.currentPowerData().ultimateMoveData.endTime;
    // Used twice, so it refills the energy and puts the fighters back before it takes the time.
    const auto timeTheUltimate = [&] {
        caster.SetKI(caster.maxKI());
        Place(-30, 30);
        const double start = Time::Now();
        caster.ChangeState(*caster.ultimateSkillState);
        // Slow motion may stretch it.
        EXPECT_TRUE(StepUntilIn(caster, IdleStateID, 10));
        return Time::Now() - start;
    };

    EXPECT_LT(timeTheUltimate(), length - 0.1);
    // With its big hit the move ended early. Without that record it must last its full authored
    // time. The change stays in the record, so the normal case is timed first.
    caster.GetHitData(HitDataIndexName::ULTIMATE_MOVE_0)->index = HitDataIndexName::NONE;
    EXPECT_NEAR(timeTheUltimate(), length, 0.05);
}

TEST_F(Grinding, CountsEachVictimApartAndSpacesItsSmallHitsInGameTime) {
    StartFight();
    const BaseCharacter* first = &PlayerFighter();
    const BaseCharacter* second = &EnemyFighter();
    Grind grind;
    constexpr int LIMIT = 3;
    // At a fifth of the speed, hits spaced by real time would come too close together in game
    // time.
    Time::SetScale(0.2f);
    StepFrames();

    std::vector<double> hits;
    for (int frame = 0; frame < 300; ++frame) {
        // Asked on every frame, but true only when a hit is due. Of 300 tries exactly three may
        // succeed.
        if (grind.TakeSmallHit(first, LIMIT)) hits.push_back(Time::Now());
        StepFrames();
    }
    ASSERT_EQ(hits.size(), std::size_t{LIMIT});
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_GT(hits[i] - hits[i - 1], Grind::INTERVAL);
        // A hit can only be taken on a frame, so it may come a little later than the interval.
        EXPECT_LT(hits[i] - hits[i - 1], Grind::INTERVAL + 2 * Time::Delta());
    }
    EXPECT_TRUE(grind.IsSpent(first, LIMIT));
    EXPECT_FALSE(grind.IsSpent(second, LIMIT));
    EXPECT_TRUE(grind.TakeSmallHit(second, LIMIT));
}

// SmallHits is the number expected before the big one.
struct Grinder {
    const char* Name;
    int Fighter;
    int SmallHits;
};

class GrindingSkill : public BattleFixture, public testing::WithParamInterface<Grinder> {};

// The two records are made unlike, so that each drop of health tells which of them landed.
TEST_P(GrindingSkill, GivesItsSmallHitsAndThenTheBigOne) {
    StartFight({.Player = {GetParam().Fighter, 0, 2}});
    CalmEnemies();
    Place(-40, 40);
    BaseCharacter &caster = PlayerFighter(), &victim = EnemyFighter();
    constexpr int SMALL = 10, BIG = 1000, STURDY = 100000;
    caster.GetHitData(HitDataIndexName::ULTIMATE_MOVE_1)->dame = SMALL;
    caster.GetHitData(HitDataIndexName::ULTIMATE_MOVE_0)->dame = BIG;
    victim.SetHP(STURDY);

    std::string hits;
    int health = victim.HP();
    caster.ChangeState(*caster.ultimateSkillState);
    EXPECT_TRUE(StepUntil(
        [&] {
            // A drop of 10 is written as s and one of 1000 as B, with the border at 500. The
            // condition runs as the battle steps, so it also records the hits in their order.
            if (victim.HP() < health) hits += health - victim.HP() < BIG / 2 ? 's' : 'B';
            health = victim.HP();
            return caster.stateID() == IdleStateID;
        },
        5));
    // Checks number and order together: the Beam must give sssssB.
    EXPECT_EQ(hits, std::string(GetParam().SmallHits, 's') + 'B');
}

INSTANTIATE_TEST_SUITE_P(Authored, GrindingSkill,
                         testing::Values(Grinder{"Beam", KESTREL, 5}, Grinder{"BeamThatCannotClash", YSOLDE, 4},
                                         Grinder{"Burst", TOCSIN, 2}),
                         [](const auto& test) { return std::string(test.param.Name); });
