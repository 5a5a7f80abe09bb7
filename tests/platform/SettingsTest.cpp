/*
 * Checks how settings are put together from three layers: the values built into a struct, the
 * "Settings" asset, and a file named by the player. A later layer replaces only the members it
 * mentions. Faults must lead to their place without showing the values written there.
 */
#include <gmock/gmock.h>

#include "platform/Assets.h"
#include "platform/Settings.h"
#include "support/ScratchFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// Each member is first set by a different layer in the test below: Host by the struct, Key by the
// asset, and Tries by all of them in turn.
struct SampleSettings {
    std::string Host = "built in";
    std::string Key;
    int Tries = 1;
};
BOOST_DESCRIBE_STRUCT(SampleSettings, (), (Host, Key, Tries))

TEST(Settings, TheShippedDefaultsAreValid) {
    EXPECT_NO_THROW(Settings::Load());
}

TEST(Settings, AFileChangesOnlyWhatItNames) {
    const Settings::Section<SampleSettings> sample("sample");
    Assets::Override("Settings", R"({"sample": {"Key": "default", "Tries": 2}})");
    const ScratchFolder folder;
    Settings::Load(folder.Write("mine.json", R"({"sample": {"Host": "mine", "Tries": 3}})"));
    EXPECT_EQ(sample->Host, "mine");
    EXPECT_EQ(sample->Key, "default");
    EXPECT_EQ(sample->Tries, 3);

    // Loading without a file starts afresh from the struct and the asset, so Host and Tries lose
    // the values that the file gave them.
    Settings::Load();
    EXPECT_EQ(sample->Host, "built in");
    EXPECT_EQ(sample->Tries, 2);
}

TEST(Settings, AFaultIsNamedAndNoValueIsQuoted) {
    const Settings::Section<SampleSettings> sample("sample");
    const ScratchFolder folder;
    // Every text contains the word SECRET, so one check can prove that no message repeats it. The
    // first text leaves its string open on the second line, which the message has to point out.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"sample\":\n {\"Key\": \"SECRET}}", "line 2"}, {R"({"smaple": {"Key": "SECRET"}})", "smaple"},
        {R"({"sample": {"Kye": "SECRET"}})", "Kye"},       {R"({"sample": {"Tries": "SECRET"}})", "sample/Tries"},
        {R"(["SECRET"])", "expected an object"},
    };
    for (const auto& [text, named] : cases) {
        const auto file = folder.Write("mine.json", text);
        // The player's own file, not one of the game's assets.
        EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                       StartsWith(fmt::format("settings file {}: ", file.string())),
                                                       HasSubstr(named), Not(HasSubstr("SECRET")))));
    }
    EXPECT_THAT([&] { Settings::Load(folder / "absent.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent.json")));
}

}  // namespace
