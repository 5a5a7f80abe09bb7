/*
 * Checks the shipped roster, the levels of its fighters, their skeletons and the two fighter
 * prefabs against what menus and fights rely on. The fixture boots the game before each test, so
 * the config tables and assets can be read straight away. The tests go through the roster or its
 * levels and compare one asset with another, such as a level's combo with its skeleton's events.
 * Nearly all checks are EXPECTs, so one run lists many faults; an ASSERT inside a visitor ends
 * only that level's visit.
 */
#include <set>

#include "content/AuthoredContent.h"
#include "fighters/AnimationIndex.h"
#include "fighters/CheckAtkCollider.h"
#include "foundation/data/GlobalInfo.h"

using namespace testing;

namespace {

using FighterData = AuthoredContent;

TEST_F(FighterData, TheRosterHasEveryKindOfPriceAndTheFightersThatTheMenusCountOn) {
    ASSERT_EQ(Roster().size(), 30);
    std::map<CurrencyType, std::multiset<int>> prices;
    std::vector<int> free;
    // The expected id counts up from 0, so a record's id has to equal its place in the roster.
    for (int id = 0; const ConfigFighterRecord& fighter : Roster()) {
        EXPECT_EQ(fighter.id, id++);
        EXPECT_THAT(fighter.unlock_price, AllOf(Ge(0), Lt(10'000))) << fighter.name << " would be sorted wrongly";
        EXPECT_TRUE(fighter.avatar && fighter.avatar_full) << fighter.name;
        prices[fighter.price_type].insert(fighter.unlock_price);
        if (fighter.IsFree()) free.push_back(fighter.id);
    }
    // Ids are gathered in roster order and ElementsAre allows no extras, so a fourth free fighter
    // fails as surely as a lost one.
    EXPECT_THAT(free, ElementsAre(0, 2, 23));
    for (const int promoted : {3, 12, 14, 18, 26}) {
        EXPECT_NE(ConfigDataManager::Fighter(promoted).price_type, CurrencyType::CASINO) << promoted;
    }

    using enum CurrencyType;
    // A currency that no fighter uses gets an empty set from operator[], so these checks fail
    // without a throw, and the one for WIN passes.
    EXPECT_THAT(prices[ZENIE], Contains(Gt(0)));
    EXPECT_THAT(prices[DIAMOND], Contains(Gt(0)));
    EXPECT_THAT(prices[ADS], Contains(AnyOf(1, 2)));
    // The multiset keeps equal prices, so this counts fighters: three at the same price are
    // enough.
    EXPECT_GE(prices[CASINO].size(), 3);
    // Going through a set drops repeats: prices 1, 1, 2, 3 pass, while 1, 3 fails for the missing
    // 2.
    EXPECT_THAT(std::set(prices[REAL_MONEY].begin(), prices[REAL_MONEY].end()), ElementsAre(1, 2, 3));
    EXPECT_THAT(prices[WIN], IsEmpty()) << "wins cannot be earned";
    // The stat bars divide by these.
    EXPECT_THAT((std::array{ConfigFighter::DeltaHp, ConfigFighter::DeltaDmg, ConfigFighter::DeltaKi}), Each(Gt(0)));
}

TEST_F(FighterData, EveryLevelBelongsToOneFighterHasItsOwnLookAndIsNoWeakerThanTheLast) {
    // A vector, not a set, so that a level listed twice is kept twice and the count at the end of
    // the test can notice it.
    std::vector<std::string> levels;
    std::set<std::string> looks;
    for (const ConfigFighterRecord& fighter : Roster()) {
        EXPECT_THAT(fighter.GetLevelData().size(), AllOf(Ge(1), Le(3))) << fighter.name;
        // Starting from 1 makes the first level need at least 1 HP.
        int lastHp = 1;
        for (const std::string& name : fighter.GetLevelData()) {
            const CharacterInfo& level = *Assets::Load<CharacterInfo>(levels.emplace_back(LevelPath(name)));
            EXPECT_EQ(level.fighterName, fighter.name);
            // The exchange hands over the previous level's HP and stores this one's for the next
            // round. With 100, 120, 110 the third level compares 110 with 120 and fails; equal
            // values pass.
            EXPECT_GE(level.maxHP, std::exchange(lastHp, level.maxHP)) << name;
            EXPECT_TRUE(looks.insert(level.animatorController).second) << name;
        }
    }
    // The way back from files to roster: outside the shared folder, a count of 0 means a level
    // that no fighter uses, and 2 means one listed twice.
    for (const std::string& file : Assets::List("CharacterInfo")) {
        EXPECT_TRUE(file.starts_with("CharacterInfo/Shared/") || std::ranges::count(levels, file) == 1) << file;
    }
}

TEST_F(FighterData, EveryBlowHasItsRecordAndEverySoundItsClip) {
    ForEachLevel([](const CharacterInfo& level) {
        using enum HitDataIndexName;
        // On a repeated key emplace keeps the first record, so the checks below look at that one.
        std::map<HitDataIndexName, HitData> hits;
        for (const HitData& hit : level.hitDataList) {
            EXPECT_TRUE(hits.emplace(hit.index, hit).second) << "two records of key " << IndexOf(hit.index);
        }
        for (const auto key :
             {ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, ATK_COMBO_4, NORMAL_MOVE, ULTIMATE_MOVE_0, SUPER_ATK_2,
              SUPER_ATK_PUSH, COUNTER, COUNTER_ATK, ULTIMATE_MOVE_1, ULTIMATE_MOVE_LOSE}) {
            EXPECT_TRUE(hits.contains(key)) << "no record of key " << IndexOf(key);
        }
        // If the key is absent, operator[] adds a default record here; the loop above has already
        // reported the gap.
        EXPECT_FALSE(hits[COUNTER].canCounter) << "two counters would answer each other for ever";
        EXPECT_EQ(hits[ULTIMATE_MOVE_LOSE].dame, 0);

        // Index 0 is left out, so it needs no sound. An entry without a clip does not count
        // towards the one that is required.
        for (int index = 1; index < ENUM_COUNT<SoundIndex>; ++index) {
            const auto isIt = [&](const SoundData& sound) { return IndexOf(sound.soundIndex) == index && sound.clip; };
            EXPECT_EQ(std::ranges::count_if(level.soundData, isIt), 1) << "sound " << index;
        }
    });
}

TEST_F(FighterData, EverySkeletonHasWhatItsFighterAsksOfIt) {
    ForEachLevel([](const CharacterInfo& level) {
        using namespace AnimationIndex;
        const SkeletonData& skeleton = SkeletonOf(level);
        std::vector<int> hashes;
        // The animation constants are hashes, so the skeleton's names are hashed the same way
        // before they are compared.
        for (const AnimationData& animation : skeleton.Animations) hashes.push_back(AnimationHash(animation.Name));
        EXPECT_THAT(hashes, IsSupersetOf({IDLE, BLOCK, COUNTER, COUNTER_PREPARE, CHARGE, MOVE_FORWARD, MOVE_BACK,
                                          JUMP_UP, JUMP_DOWN, level.isFemale ? JUMP_FEMALE : JUMP_MALE, NORMAL_SKILL_0,
                                          NORMAL_SKILL_1, NORMAL_SKILL_2, NORMAL_SKILL_3, NORMAL_SKILL_4, TELEPORT_HIDE,
                                          TELEPORT_SHOW, TELEPORT_PAIN}));
        EXPECT_THAT(hashes, AllOf(IsSupersetOf(HIT_NORMAL_0), IsSupersetOf(HIT_HARD)));

        for (const SlotData& slot : skeleton.Slots) {
            // Only slots with a "worn" attachment matter. A slot named "belt" that has one needs
            // "look/belt/worn" in the level's list.
            if (IndexOfName(slot.Attachments, "worn") == NO_INDEX) continue;
            EXPECT_THAT(level.attachmentConfigs, Contains("look/" + slot.Name + "/worn"));
        }
    });
}

TEST_F(FighterData, EveryComboStepStrikesBeforeTheNextCanBeginAndABlastHasTimeToLeave) {
    ForEachLevel([](const CharacterInfo& level) {
        for (int step = 0; step < GameConfig::MAX_ATK_COMBO; ++step) {
            const AnimationData& animation = SkeletonOf(level).Animation(level.ComboAtkAnim[step]);
            SCOPED_TRACE(animation.Name);
            // The next line reads the front event, which an empty list does not have, so this has
            // to stop the visit.
            ASSERT_EQ(animation.Events.size(), 1);
            EXPECT_LT(animation.Events.front().Time, level.atkData[step].changeTime);
            EXPECT_LT(level.atkData[step].changeTime, level.atkData[step].endTime);
            // With a strike at 0.2, a change at 0.3 and an animation of 0.5 seconds, the end time
            // must be 0.5 or more.
            EXPECT_GE(level.atkData[step].endTime, animation.Duration()) << "the follow-through would be cut off";
        }
        // Only neighbours are compared: A, B, A passes and A, A, B fails.
        EXPECT_EQ(std::ranges::adjacent_find(level.ComboAtkAnim), level.ComboAtkAnim.end());
        EXPECT_GT(level.normalMoveData.endTime, 0.5f);
    });
}

TEST_F(FighterData, EveryFighterHasAComboOfItsOwn) {
    std::map<std::array<std::string, GameConfig::MAX_ATK_COMBO>, std::string> owners;
    for (const ConfigFighterRecord& fighter : Roster()) {
        for (const std::string& name : fighter.GetLevelData()) {
            const CharacterInfo& level = *Assets::Load<CharacterInfo>(LevelPath(name));
            // The key is the whole sequence, so fighters may share single steps. On a repeat
            // emplace returns the first owner, which lets levels of one fighter fight alike.
            const auto [owner, isNew] = owners.emplace(level.ComboAtkAnim, fighter.name);
            EXPECT_TRUE(isNew || owner->second == fighter.name) << name << " fights like " << owner->second;
        }
    }
}

TEST_F(FighterData, HalfOfTheFirstTeamsKiPaysForTheTutorialsUltimate) {
    float cap = 0, dearest = 0;
    for (const ConfigFighterRecord& fighter : Roster() | std::views::filter(&ConfigFighterRecord::IsFree)) {
        const CharacterInfo& level = *Assets::Load<CharacterInfo>(LevelPath(fighter.GetLevelData().front()));
        // The capacities add up, but only the dearest ultimate counts: three fighters with 100 KI
        // each give 300, and half of that pays for a cost of up to 150.
        cap += level.maxKI;
        dearest = std::max(dearest, level.ultimateMoveData.kiCost);
    }
    EXPECT_GE(cap / 2, dearest);
}

TEST_F(FighterData, AFighterIsHurtThroughItsBodyAlone) {
    for (const char* side : {GameConfig::PLAYER_PREFAB_PATH, GameConfig::NPC_PREFAB_PATH}) {
        const SceneObject& fighter = Prefab(side).Root();
        std::vector<const SceneObject*> hurtBoxes;
        ForEachObject(fighter, [&](const SceneObject& object) {
            if (object.Get<HitboxArea>()) hurtBoxes.push_back(&object);
        });
        // Exactly one object may carry a HitboxArea, and it must be the first child, which is also
        // where the fist is looked up.
        EXPECT_THAT(hurtBoxes, ElementsAre(fighter.Child(0).Get()));
        const SceneObject& fist = *fighter.Child(0)->Find("ATK_COLLIDER");
        EXPECT_FALSE(fist.IsActive());
        EXPECT_THAT(fist.Layer, Not(AnyOf(GlobalInfo::PlayerMask, GlobalInfo::NPCMask)));
    }
}

}  // namespace
