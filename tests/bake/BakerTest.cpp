/*
 * Checks which jobs the baker repeats, which outputs it removes and which errors it reports. A
 * test writes sources into one scratch folder, calls `Run`, and looks at the report or at the
 * other folder. What is remembered between two runs has to come from the output folder, because
 * `Run` builds a new `Baker` whenever it is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "bake/Steps.h"
#include "support/ScratchFolder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><path d="M0 0h4v4z"/></svg>)";

// `mExtraJobs` is read again at each `Run`, so a test can add a job or raise its version between
// two runs.
class BakerTest : public testing::Test {
protected:
    Bake::Report Run() {
        Bake::Baker baker(mSource.Path(), mOut.Path());
        Bake::AddArtJobs(baker);
        Bake::AddDataJobs(baker);
        for (const Bake::Job& job : mExtraJobs) baker.Add(job);
        return baker.Run();
    }

    ScratchFolder mSource;
    ScratchFolder mOut;
    std::vector<Bake::Job> mExtraJobs;
};

TEST_F(BakerTest, RedoesOnlyWhatChanged) {
    mSource.Write("A.json", "// note\n{}");
    mSource.Write("Deep/B.json", "[1]");
    EXPECT_EQ(Run().Baked, 2);
    EXPECT_EQ(Run().Baked, 0);

    mSource.Write("Deep/B.json", "[2]");
    EXPECT_EQ(Run().Baked, 1);
    EXPECT_EQ(mOut.Read("Deep/B.json"), "[2]");

    // A missing output is made again although its source has not changed.
    std::filesystem::remove(mOut / "A.json");
    EXPECT_EQ(Run().Baked, 1);
    EXPECT_TRUE(mOut.Has("A.json"));

    // A manifest that was cut short counts as none: both files are baked again, and the run does
    // not fail.
    mOut.Write(".manifest", "{\"A.js");
    EXPECT_EQ(Run().Baked, 2);
}

TEST_F(BakerTest, FollowsAJobsVersionAndWhateverItRead) {
    mSource.Write("Shared.txt", "one");
    // The job declares no inputs. That it depends on `Shared.txt` can be known only from its call
    // to `files.Read`.
    mExtraJobs = {{.Name = "Copy", .Run = [](Bake::JobFiles& files) { files.Write("Out", files.Read("Shared.txt")); }}};
    Run();
    mSource.Write("Shared.txt", "two");
    Run();
    EXPECT_EQ(mOut.Read("Out"), "two");

    // The source is unchanged here, so the version alone brings the job back.
    ++mExtraJobs[0].Version;
    EXPECT_EQ(Run().Baked, 1);
}

TEST_F(BakerTest, AnAtlasFollowsItsFolderAndStaleOutputsGo) {
    mSource.Write("Art/Set/One.svg", SQUARE);
    // No job made this file, so it must outlive the removal of stale outputs.
    mOut.Write("NotOurs.txt", "kept");
    Run();
    mSource.Write("Art/Set/Two.svg", SQUARE);
    Run();
    EXPECT_THAT(mOut.Read("Art/Set.atlas"), AllOf(HasSubstr("Set/One"), HasSubstr("Set/Two")));

    std::filesystem::remove_all(mSource / "Art");
    Run();
    EXPECT_FALSE(mOut.Has("Art/Set.atlas"));
    EXPECT_FALSE(mOut.Has("Art/Set.0.png"));
    EXPECT_TRUE(mOut.Has("NotOurs.txt"));
}

TEST_F(BakerTest, EveryBadFileIsNamedOnEveryRunAndTheRestIsBaked) {
    mSource.Write("Art/Set/Torn.svg", "<svg>\n<g></svg>");
    mSource.Write("Comma.json", "{\n\"a\": 1,}");
    mSource.Write("Good.json", R"({"a": {"a": 1}, "b": {"a": 2}})");
    mSource.Write("Twice.json", R"({"a": 1, "a": 2})");
    // The first report is dropped on purpose: the second must still name the faults, so a failed
    // job may not pass for an unchanged one. `Good.json` repeats a key in separate objects, which
    // is allowed, while `Twice.json` repeats it within one.
    Run();
    EXPECT_THAT(Run().Errors,
                ElementsAre(HasSubstr("Art/Set/Torn.svg: line 2"), AllOf(HasSubstr("Comma.json"), HasSubstr("line 2")),
                            HasSubstr("Twice.json")));
    EXPECT_TRUE(mOut.Has("Good.json"));
}

TEST_F(BakerTest, TwoJobsMayNotMakeOneFile) {
    const auto run = [](Bake::JobFiles& files) { files.Write("Out", ""); };
    mExtraJobs = {{.Name = "First", .Run = run}};
    // `First` is baked alone, so that it already owns `Out` when `Second` claims it; the error
    // then falls on the newcomer.
    Run();
    mExtraJobs.push_back({.Name = "Second", .Run = run});
    EXPECT_THAT(Run().Errors, ElementsAre("Second: Out is also made by First"));
}

}  // namespace
