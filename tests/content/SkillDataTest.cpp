/*
 * Checks that the skills reachable from each fighter's levels are authored the way their classes
 * need. Arsenal starts at a level's record and follows prefabs from skill to skill, and the
 * helpers below it read one skill's animations, script length or removal rule. The tests then hold
 * these against the level's skeleton, move times and layers. Most read prefabs as they are stored;
 * the beam and star checks make a short-lived copy, because position and scale matter there. Only
 * the hit effect test lets time pass.
 */
#include <set>

#include <boost/core/demangle.hpp>

#include "content/AuthoredContent.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "skills/animation/TQSpineAutoAnim.h"
#include "skills/controls/BarrageControls.h"
#include "skills/controls/PlaylistControls.h"
#include "skills/controls/StrikeControls.h"
#include "skills/controls/TeleportSkillControl.h"
#include "skills/projectiles/Beams.h"
#include "skills/projectiles/Blasts.h"
#include "skills/projectiles/Carriers.h"
#include "skills/projectiles/Explosions.h"
#include "skills/projectiles/Rope.h"
#include "skills/projectiles/Spheres.h"

using namespace testing;

namespace {

using SkillData = AuthoredContent;

using SkillClasses = boost::mp11::mp_list<
    AutoDisableBodyCollider, BulletMoveAroundEnemySkill, BulletMoveBezierSkill, CatchAndHitSkillControl,
    DashAndHitSkillControl, DelayMultiHitSkill, EnergyGlobeControl, ExplosionBlast, ExplosionSkill, Firework, Genki,
    GenkiSimple, GhostSkill, ImmuteSkillControl, Kameha, KamehaNew, KiBlast, KillSelf, LeeCatchSkill, LeeRope,
    RunAndHitSkillControl, RunAndTeleportSkillControl, StarDustSkill, TeleportSkillControl, TenTenGenki,
    ThunderSkillControl, TimeBreakControl, UltimateKiBlast, UltimateKiBlastOnGround, UltraInstictControl>;

// Each class is wrapped in std::type_identity, so the visitor receives an empty tag and no skill
// has to be constructed. Visitors recover the class from the tag's template argument.
template <class Visit>
void ForEachSkillClass(const Visit& visit) {
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, SkillClasses>>(visit);
}

/// All that a fighter can bring into the arena, directly or through its skills.
struct Arsenal {
    // Keyed by resource, so this also serves as the list of skills already visited.
    std::map<std::string, const SceneObject*> Skills;
    // Keeps repeats: one prefab created at two times gives two entries, each with its own offset
    // and time.
    std::vector<Projectile> Entries;

    explicit Arsenal(const CharacterInfo& level) { Gather(level); }

    // Takes a level or a skill component, since both are searched through their described fields.
    // The search does not look inside a match, so projectiles and prefabs need a pass each.
    template <class Record>
    void Gather(const Record& record) {
        ForEachWithin<Projectile>(record, [&](const Projectile& entry) {
            // An entry without a prefab creates nothing to check, and the tests call Root() on the
            // ones that are kept.
            if (entry.prefab) Entries.push_back(entry);
        });
        ForEachWithin<Prefab>(record, [&](const Prefab& prefab) {
            prefab.Preload();
            if (!prefab || !prefab.Root().Get<BaseSkill>()) return;
            // Stopping at a known resource keeps the recursion finite: if A spawns B and B spawns
            // A, the second A ends it. A skill shared by several moves is also searched just once.
            if (!Skills.emplace(prefab.Resource(), &prefab.Root()).second) return;
            // Fields are described per class, so the concrete type is needed to go deeper. A skill
            // whose class matches nothing in SkillClasses is still recorded, but what it spawns is
            // not followed; a new class belongs in that list.
            ForEachSkillClass([&]<class Skill>(std::type_identity<Skill>) {
                if (const auto skill = prefab.Root().Get<Skill>()) Gather(*skill);
            });
        });
    }
};

// For the first two classes a field decides, and their early return skips the class checks below.
// With RandomXPos set, an ExplosionBlast needs no removal by its creator.
bool MustBeRemovedByItsCreator(const SceneObject& skill) {
    if (const auto blast = skill.Get<ExplosionBlast>()) return !blast->RandomXPos;
    if (const auto area = skill.Get<DelayMultiHitSkill>()) return area->isPlayAnimFinal;
    return skill.Get<BeamSkill>() || skill.Get<KillSelf>() || skill.Get<SkillControl>() ||
           skill.Get<BulletMoveBezierSkill>() || skill.Get<BulletMoveAroundEnemySkill>();
}

/// The animations that a skill plays on a fighter. An empty name stands for none.
std::vector<std::string> FighterAnimationsOf(const SceneObject& skill) {
    std::vector<std::string> names;
    // This assignment replaces the whole vector, so it has to stay ahead of the branches that
    // append. A RunAndTeleportSkillControl found as a strike thus yields four names.
    if (const auto strike = skill.Get<StrikeControl>())
        names = {strike->PrepareAnim, strike->DashAnim, strike->SkillAnim};
    if (const auto run = skill.Get<RunAndTeleportSkillControl>()) names.push_back(run->SkillAnimFinal);
    if (const auto area = skill.Get<DelayMultiHitSkill>()) names.push_back(area->finalAnim);
    if (const auto hold = skill.Get<UltraInstictControl>()) names.push_back(hold->CustomHurtAnimation);
    if (const auto playlist = skill.Get<PlaylistControl>()) {
        for (const SequenceAnimData& step : playlist->AnimPlayList) names.push_back(step.AnimName);
    }
    if (const auto teleport = skill.Get<TeleportSkillControl>()) {
        names.push_back(teleport->PrepareAnim);
        for (const TeleportSkillPhase& phase : teleport->TeleportPhases) names.push_back(phase.SkillAnimation);
    }
    // The animation component is optional, so it is tested before its steps are read.
    if (const auto volley = skill.Get<ImmuteSkillControl>(); volley && volley->CharacterAutoAnim) {
        for (const auto& step : volley->CharacterAutoAnim->AnimFlowData) names.push_back(step.name);
    }
    return names;
}

/// For a control that reports no end; 0 for any other skill.
float LengthOfScript(const SceneObject& skill) {
    float length = 0;
    if (const auto playlist = skill.Get<PlaylistControl>()) {
        // Steps play one after another, so their times add up: 0.1 + 0.5 and 0.2 + 0.7 make 1.5
        // seconds.
        for (const SequenceAnimData& step : playlist->AnimPlayList) length += step.DelayTime + step.PlayTime;
    }
    if (const auto timetable = skill.Get<TimetableControl>()) {
        // Entries are timed from the same start, so only the latest matters: 0.3 and 2 give 2. It
        // is the creation time alone, without what the entry does afterwards.
        for (const Projectile& entry : timetable->BulletConfig) length = std::max(length, entry.timeCreate);
    }
    return length;
}

/// A copy of a skill as a fighter's spawner makes it, for a fighter who stands on the ground. Gone after the frame.
Handle<SceneObject> SpawnedOnTheGround(const SceneObject& skill, Vec3 offset) {
    const Handle<SceneObject> copy = skill.Clone();
    copy->SetLocalScale(copy->LocalScale() * GlobalInfo::CharacterScale);
    copy->SetPosition(offset - GlobalInfo::CharacterOffset);
    // Asked for in advance, so callers have nothing to clean up. They must read the copy before
    // any frame is stepped.
    Destroy(copy);
    return copy;
}

// The blocks are independent and test for components, so a prefab that carries several of them has
// to meet all the matching rules.
void ExpectFieldsThatItsClassCanUse(const SceneObject& skill) {
    if (const auto strike = skill.Get<StrikeControl>()) {
        EXPECT_GE(strike->DetectOffset, 12) << "the ray would not reach past its owner's body";
    }
    if (const auto run = skill.Get<RunAndTeleportSkillControl>()) {
        EXPECT_EQ(run->TargetPosition.y, 0);
    }
    // A hook without a preparation animation is rejected here, although an empty name is accepted
    // for other skills. What it throws must carry a LeeCatchSkill.
    if (const auto hook = skill.Get<CatchAndHitSkillControl>()) {
        EXPECT_NE(hook->PrepareAnim, "");
        EXPECT_TRUE(hook->bulletObject.Root().Get<LeeCatchSkill>());
    }
    if (const auto globe = skill.Get<EnergyGlobeControl>()) {
        EXPECT_GE(globe->MoveData.size(), 2);
    }
    if (skill.Get<BeamSkill>()) {
        EXPECT_EQ(skill.Tag, "KI_BEAM") << "other skills would not know it for a beam";
    }
    if (const auto beam = skill.Get<KamehaNew>()) {
        EXPECT_EQ(beam->midPoint->LocalScale().x, 1);
    }
    if (skill.Get<Kameha>()) {
        // It lays its parts end to end by their pictures' widths in pixels, halved, whatever they are drawn at. The
        // middle is then stretched to fill the gap.
        const Kameha& beam = *SpawnedOnTheGround(skill, {})->Get<Kameha>();
        for (const Handle<SceneObject>& part : {beam.startPoint, beam.midPoint, beam.endPoint}) {
            const SpriteRenderer& picture = *part->Get<SpriteRenderer>();
            // The stretch is divided out of the middle part only. A picture 40 pixels wide must
            // measure 20: a middle scaled by 3 measures 60, and 60 / 3 passes. The absolute value
            // allows for a mirrored part.
            const float stretch = part == beam.midPoint ? std::abs(part->LocalScale().x) : 1;
            EXPECT_FLOAT_EQ(picture.Bounds().Width() / stretch, picture.Picture->Size.x / 2) << part->Name;
        }
    }
    if (const auto playlist = skill.Get<PlaylistControl>()) {
        EXPECT_GE(playlist->EnemyOffset, 18) << "it would land against its victim's body";
    }
    if (const auto teleport = skill.Get<TeleportSkillControl>();
        teleport && (teleport->isMightGuy || teleport->isBulletHit)) {
        // With either flag set, each phase has to name the same animation as the preparation.
        EXPECT_THAT(teleport->TeleportPhases, Each(Field(&TeleportSkillPhase::SkillAnimation, teleport->PrepareAnim)));
    }
}

TEST_F(SkillData, EverySkillClassIsUsedAndEveryFighterHasAnUltimateAndAStrongAttackOfItsOwn) {
    std::set<std::type_index> used;
    std::map<std::string, std::string> owners;
    ForEachLevel([&](const CharacterInfo& level) {
        // Binding the member keeps the whole temporary Arsenal alive until the loop ends.
        for (const auto& [resource, skill] : Arsenal(level).Skills) {
            // typeid looks at the object's actual class, so a derived component does not count as
            // a use of its base.
            for (const Component& component : skill->Components()) used.emplace(typeid(component));
        }
        // Both openers go into one map, so a fighter's strong attack may not be another's ultimate
        // either. at(0) throws, and so fails the test, if a move creates nothing.
        for (const std::string& opener : {level.ultimateMoveData.projectiles.at(0).prefab.Resource(),
                                          level.superMoveData.Projectiles.at(0).prefab.Resource()}) {
            // emplace returns the first owner when the opener is known, so levels of one fighter
            // may share it.
            EXPECT_EQ(owners.emplace(opener, level.fighterName).first->second, level.fighterName) << opener;
        }
    });
    ForEachSkillClass([&]<class Skill>(std::type_identity<Skill>) {
        EXPECT_TRUE(used.contains(typeid(Skill))) << boost::core::demangle(typeid(Skill).name());
    });
}

TEST_F(SkillData, EverySkillIsAuthoredAsItsClassNeedsAndPlaysOnlyAnimationsThatExist) {
    ForEachLevel([](const CharacterInfo& level) {
        const auto expectAnimation = [&](const std::string& name) {
            EXPECT_TRUE(name.empty() || IndexOfName(SkeletonOf(level).Animations, name) != NO_INDEX) << name;
        };
        expectAnimation(level.ultimateMoveData.SkillAnimation);
        // The normal move's projectile sets the layer that the level's other skills are compared
        // with.
        const int layer = level.normalMoveData.projectile.prefab.Root().Layer;
        for (const auto& [resource, skill] : Arsenal(level).Skills) {
            SCOPED_TRACE(resource);
            std::ranges::for_each(FighterAnimationsOf(*skill), expectAnimation);
            ExpectFieldsThatItsClassCanUse(*skill);
            EXPECT_EQ(skill->Layer, layer);
        }
    });
}

TEST_F(SkillData, EveryTimetableFitsItsMoveAndLeavesNoSkillWithoutAnEnd) {
    ForEachLevel([](const CharacterInfo& level) {
        const Arsenal arsenal(level);
        for (const Projectile& entry : arsenal.Entries) {
            SCOPED_TRACE(entry.prefab.Resource());
            const SceneObject& skill = entry.prefab.Root();
            // The entries include those that skills create themselves, so this rule reaches beyond
            // the level's own moves.
            EXPECT_FALSE(entry.isAutoDestroy && MustBeRemovedByItsCreator(skill));
            EXPECT_FALSE(skill.Get<EnergyGlobeControl>() && entry.offset != Vec3(0));
            if (skill.Get<StarDustSkill>()) {
                constexpr float LANDED = 5;
                // The bounds are taken after scale and offset are applied, so the same star can
                // pass in one entry and fail in another with a lower offset.
                const float bottom = SpawnedOnTheGround(skill, entry.offset)->Get<Collider>()->Bounds().Min.y;
                EXPECT_GT(bottom, LANDED) << "a star that starts this low has landed already";
            }
            if (skill.Get<CatchAndHitSkillControl>()) {
                // The rope may come from anywhere in the same level's arsenal, not just from the
                // hook's own entry.
                EXPECT_TRUE(std::ranges::any_of(arsenal.Skills | std::views::values,
                                                [](const SceneObject* other) { return !!other->Get<LeeRope>(); }));
            }
        }
        for (const Projectile& entry : level.ultimateMoveData.projectiles) {
            SCOPED_TRACE(entry.prefab.Resource());
            EXPECT_TRUE(entry.prefab.Root().Get<BaseSkill>());
            // A playlist of 2 seconds created at 1.5 needs an end time of at least 3.5. Skills
            // without a script add 0, so only their creation has to fit.
            EXPECT_LE(entry.timeCreate + LengthOfScript(entry.prefab.Root()), level.ultimateMoveData.endTime);
        }

        ASSERT_EQ(level.superMoveData.Projectiles.size(), 1);
        const SceneObject& strongAttack = level.superMoveData.Projectiles.front().prefab.Root();
        // The strong attack test below relies on this: whatever is not an area is read there as a
        // strike.
        EXPECT_TRUE(strongAttack.Get<StrikeControl>() || strongAttack.Get<DelayMultiHitSkill>());
    });
}

/// Seconds that a strike takes from the contact to its end report, which destroys the control.
float LengthOfStrike(const StrikeControl& strike, const auto& lengthOf) {
    // The lookup is passed in because durations depend on the level's skeleton. A plain strike
    // lasts as long as its SkillAnim; with 0.8 there and a final animation of 0.5, a
    // RunAndTeleportSkillControl takes 0.8 + 0.5 + 0.3 = 1.6 seconds.
    float length = lengthOf(strike.SkillAnim);
    if (dynamic_cast<const RunAndHitSkillControl*>(&strike)) length += lengthOf(strike.DashAnim);
    if (const auto run = dynamic_cast<const RunAndTeleportSkillControl*>(&strike)) {
        length += lengthOf(run->SkillAnimFinal) + 0.3f;
    }
    return length;
}

// The strong attack's state hands the control its own two hit records, and ends the move at its end time.
TEST_F(SkillData, EveryStrongAttackLandsAllItsHitsWithTheStrongAttacksRecords) {
    ForEachLevel([](const CharacterInfo& level) {
        const auto lengthOf = [&](const std::string& name) {
            const auto& animations = SkeletonOf(level).Animations;
            const int index = IndexOfName(animations, name);
            // An empty name takes no time. A misspelt one also gives 0 here, but the animation
            // test above reports it.
            return index == NO_INDEX ? 0.0f : animations[index].Duration();
        };
        const SuperMoveData& move = level.superMoveData;
        const SceneObject& root = move.Projectiles.at(0).prefab.Root();
        SCOPED_TRACE(move.Projectiles.at(0).prefab.Resource());
        if (const auto area = root.Get<DelayMultiHitSkill>()) {
            // The state removes what it created when it ends.
            EXPECT_LT(std::ranges::max(area->HitCheckTime), move.EndTime);
            // An area has no approach or contact, so none of the strike's sums below apply to it.
            return;
        }
        const auto& strike = *root.Get<StrikeControl>();
        const float strikeLength = LengthOfStrike(strike, lengthOf);
        // A RunAndHitSkillControl counts no preparation; its DashAnim is part of the strike's
        // length instead.
        const float prepare = dynamic_cast<const RunAndHitSkillControl*>(&strike) ? 0 : lengthOf(strike.PrepareAnim);
        EXPECT_GT(strike.DashTime, 0) << "an approach without a limit outlasts any end time";
        // The full DashTime is counted as the worst case. A preparation of 0.4, an approach of 0.6
        // and a strike of 1 need an end time of at least 2.
        EXPECT_LE(prepare + strike.DashTime + strikeLength, move.EndTime);
        std::vector<Projectile> steps = strike.AdditionNormalDamageObject;
        steps.push_back(strike.DamageObject);
        for (const Projectile& step : steps) {
            // Step times are compared with the strike alone, so they count from the contact,
            // without preparation and approach.
            EXPECT_LT(step.timeCreate, strikeLength) << "a step due after the end report never comes";
            // Any other skill would take the ultimate's records, and deal its damage.
            if (step.prefab) {
                EXPECT_TRUE(step.prefab.Root().Get<DelayMultiHitSkill>()) << step.prefab.Resource();
            }
        }
    });
}

TEST_F(SkillData, EveryHitEffectRemovesItself) {
    constexpr double LONGEST_EFFECT = 4;
    // One instance per resource, however many records share the effect.
    std::map<std::string, Handle<SceneObject>> effects;
    ForEachLevel([&](const CharacterInfo& level) {
        for (const HitData& hit : level.hitDataList) {
            ASSERT_TRUE(hit.hitFx) << "every hit flashes";
            if (!effects.contains(hit.hitFx.Resource())) effects[hit.hitFx.Resource()] = hit.hitFx.Instantiate();
        }
    });
    // All effects run side by side, so a single wait covers them. A handle turns false once its
    // object is gone.
    StepSeconds(LONGEST_EFFECT);
    for (const auto& [resource, effect] : effects) EXPECT_FALSE(effect) << resource;
}

}  // namespace
