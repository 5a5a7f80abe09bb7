/*
 * Checks how described structs turn into JSON and back, both as saved records and as assets.
 * Records are read leniently, so that saves of other versions still load, while assets are read
 * strictly and report the file and the place of a mistake. The asset tests put their text in under
 * a name with Override and then load that name, so a later Override of the same name replaces the
 * earlier text.
 */
#include <gmock/gmock.h>

#include "platform/Assets.h"

using testing::HasSubstr;

namespace {

// The gap in the values shows whether a number in the JSON is the enumerator's value, 7, or its
// position, 1.
enum class Metal { Tin, Gold = 7 };
BOOST_DESCRIBE_ENUM(Metal, Tin, Gold)

struct Coin {
    Metal Kind = Metal::Tin;
    int Worth = 1;
};
BOOST_DESCRIBE_STRUCT(Coin, (), (Kind, Worth))

struct Purse {
    std::string Owner = "nobody";
    double Weight = 0;
    std::vector<Coin> Coins;
    std::optional<std::vector<std::uint8_t>> Marks;
    OrderedMap<int, std::string> Debts;
};
// Reflection sees just the members listed here, so a new field must be added to this list as well.
BOOST_DESCRIBE_STRUCT(Purse, (), (Owner, Weight, Coins, Marks, Debts))

std::string LoadError(const std::string& text) {
    Assets::Override("Test/Purse", text);
    try {
        Assets::Load<Purse>("Test/Purse");
    } catch (const AssetError& error) {
        return error.what();
    }
    // Matches none of the expected messages, so a load that wrongly succeeds fails the test.
    return "no error";
}

}  // namespace

TEST(SavedRecords, AreWrittenInOrderAndReadBackExactly) {
    // The weight is written with fewer digits than it has here and still reads back as the same
    // double, as doubles of this size lie about 0.0000076 apart. The debts are out of order on
    // purpose: the map must keep 9 before 2.
    Purse purse{"A \"b\"\n", 63871234567.123456, {{Metal::Gold, 5}}, {{3}}, {{9, "x"}, {2, "y"}}};
    const std::string text = ToJson(purse).Dump();

    EXPECT_EQ(text, R"({"Owner":"A \"b\"\n","Weight":63871234567.12346,"Coins":[{"Kind":7,"Worth":5}],"Marks":[3],)"
                    R"("Debts":{"_keys":[9,2],"_values":["x","y"]}})");
    EXPECT_EQ(ParseRecord<Purse>(text).Weight, purse.Weight);
    EXPECT_EQ(ToJson(ParseRecord<Purse>(text)).Dump(), text);
}

TEST(SavedRecords, KeepDefaultsSkipStrangersAndTellAbsentFromEmpty) {
    const auto sparse = ParseRecord<Purse>(R"({"FromALaterVersion":1})");
    EXPECT_EQ(sparse.Owner, "nobody");
    EXPECT_FALSE(sparse.Marks.has_value());
    EXPECT_TRUE(ParseRecord<Purse>(R"({"Marks":[]})").Marks.has_value());
}

TEST(SavedRecords, RefuseDamage) {
    // The mark 256 is one more than a byte holds, and the keys of the debts lack their values. The
    // 100000 open brackets must end in an error rather than exhaust the stack.
    for (const std::string& text : std::vector<std::string>{"", "[]", R"({"Owner":)", R"({"Marks":[256]})",
                                                            R"({"Debts":{"_keys":[1]}})", std::string(100000, '[')}) {
        EXPECT_THROW(ParseRecord<Purse>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Assets, ErrorsNameTheFileAndThePlace) {
    // Places count from zero, so the second coin is Coins/1. An empty override stands for a file
    // that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Test/Purse.json: there is no such file"},
        {"{\n\"Owner\" 1}", "Test/Purse.json: parse error at line 2"},
        {R"({"Coins":[{},{"Wurth":1}]})", "Test/Purse.json: at Coins/1: unknown field \"Wurth\""},
        {R"({"Coins":[{"Worth":1.5}]})", "at Coins/0/Worth: expected a whole number"},
        {R"({"Coins":[{"Kind":"Lead"}]})", "at Coins/0/Kind: unknown value \"Lead\""},
        {R"({"Coins":[{"extends":"Test/Gone"}]})", "Test/Purse.json: at Coins/0: asset Test/Gone.json"},
        {R"({"Owner":"$who"})", "at Owner: unknown parameter \"$who\""},
        {R"({"extends":"Test/Purse"})", "extends itself"},
    };
    for (const auto& [text, message] : cases) EXPECT_THAT(LoadError(text), HasSubstr(message));
}

TEST(Assets, ExtendWithParametersRepeatsAndChangesToSingleElements) {
    // $n counts the repeats from 1, which gives the worths 1, 2 and 3. The extending asset then
    // swaps the metal, puts the weight back to its default with null, and changes the worth of the
    // coin at index 1 from 2 to 50 while its kind stays.
    Assets::Override("Test/Base", R"({"params": {"who": "Ann", "metal": "Tin"}, "Owner": "Sir {$who}", "Weight": 2,
                                      "Coins": [{"repeat": 3, "Kind": "$metal", "Worth": "$n"}]})");
    Assets::Override("Test/Purse", R"({"extends": "Test/Base", "with": {"metal": "Gold"}, "Weight": null,
                                       "Coins": {"1": {"Worth": 50}}})");
    const auto purse = Assets::Load<Purse>("Test/Purse");

    EXPECT_EQ(purse->Owner, "Sir Ann");
    EXPECT_EQ(purse->Weight, 0);
    EXPECT_EQ(ToJson(purse->Coins).Dump(), R"([{"Kind":7,"Worth":1},{"Kind":7,"Worth":50},{"Kind":7,"Worth":3}])");
    // Purse has no equality of its own, so this compares handles: a second load gives the same
    // object.
    EXPECT_EQ(Assets::Load<Purse>("Test/Purse"), purse);
}
