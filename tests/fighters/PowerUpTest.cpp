#include "platform/Assets.h"
#include "support/BattleFixture.h"

namespace {

constexpr int BRAKKA = 1;

/// Rewrites a data file before the game reads it.
void Patch(const std::string& resource, const std::function<void(Json&)>& edit) {
    Json document = Json::Parse(Assets::ReadFile(resource + ".json"));
    edit(document);
    Assets::Override(resource, document.Dump());
}

struct HealthCase {
    const char* Name;
    BattleSetup Setup;
    std::string_view Progress;
    BattleInformation& (*Side)();
    int MaxBefore, MaxAfter;
    /// The health after a power-up at full health, and after one at `HurtBefore`.
    int FullAfter, HurtBefore, HurtAfter;
};

BattleInformation& Players() {
    return BattleManager::I().PlayerInfo;
}

BattleInformation& Enemies() {
    return BattleManager::I().NPCInfo;
}

/// Brakka's two levels have 1000 and 1200 health here, and the first story mission is a boss of two Brakkas with
/// twice their health.
class PowerUp : public BattleFixture, public testing::WithParamInterface<HealthCase> {
protected:
    PowerUp() {
        Patch("CharacterInfo/Brakka_1", [](Json& level) { level["maxHP"] = 1000; });
        Patch("CharacterInfo/Brakka_2", [](Json& level) { level["maxHP"] = 1200; });
        Patch("Config/StoryMode", [](Json& story) {
            Json& mission = story["Data"].AsArray().at(0);
            mission["CharacterIds"] = Json::Array{BRAKKA, BRAKKA, 9};
            mission["HPScale"] = 2;
        });
    }
};

}  // namespace

TEST_P(PowerUp, KeepsTheScaleOfAFightersHealth) {
    const HealthCase& test = GetParam();
    StartFight(test.Setup, test.Progress);
    CalmEnemies();
    BaseCharacter& onField = *test.Side().CharacterList.at(0);
    BaseCharacter& bench = *test.Side().CharacterList.at(1);
    bench.SetHP(test.HurtBefore);
    float shown = -1;
    test.Side().UpdateHP = [&shown](float fill) { shown = fill; };
    for (BaseCharacter* fighter : {&onField, &bench}) {
        EXPECT_EQ(fighter->maxHP(), test.MaxBefore);
        ASSERT_TRUE(fighter->PowerUpLevel());
        EXPECT_EQ(fighter->maxHP(), test.MaxAfter);
    }
    // The side's bar shows the fighter on the field against its new cap.
    EXPECT_FLOAT_EQ(shown, static_cast<float>(test.FullAfter) / static_cast<float>(test.MaxAfter));
    EXPECT_EQ(onField.HP(), test.FullAfter);
    EXPECT_EQ(bench.HP(), test.HurtAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Fighters, PowerUp,
    testing::Values(
        HealthCase{"FirstMatchEnemy",
                   {.Enemy = {BRAKKA, BRAKKA, 4}},
                   R"({"MatchCount": 0})",
                   Enemies,
                   300,
                   360,
                   360,
                   250,
                   310},
        HealthCase{
            "StoryBoss", {.Mode = GameMode::STORY}, R"({"MatchCount": 10})", Enemies, 2000, 2400, 2400, 1500, 1900},
        // The booster's own rule: the health gains the level's difference, and the cap half of it again.
        HealthCase{"PlayerWithTheHPBooster",
                   {.Player = {BRAKKA, BRAKKA, 23}},
                   R"({"MatchCount": 10, "BoosterNum": [0, 999999, 0]})",
                   Players,
                   1500,
                   1900,
                   1700,
                   1000,
                   1200}),
    [](const testing::TestParamInfo<HealthCase>& info) { return info.param.Name; });
