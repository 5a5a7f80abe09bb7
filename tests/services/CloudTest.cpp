/*
 * Covers what the game takes from and sends to its online services: remote values, analytics
 * events and the log that holds them. Malformed values are dropped one by one, a failed fetch sets
 * the time of the next, and each analytics back end has its own events. Answers normally arrive
 * while the test steps frames; only the last test lets the worker thread run freely. Time between
 * fetches is skipped by moving Clock, not by stepping.
 */
#include <thread>

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/story/StoryModeMenu.h"
#include "platform/Settings.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"
#include "services/iap/GameIAP.h"
#include "services/remoteconfig/FirebaseInstance.h"
#include "services/remoteconfig/GameRemoteConfig.h"
#include "services/remoteconfig/RemoteValues.h"
#include "support/FailingFiles.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

using Sdk::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

using RemoteConfig = GameFixture;
using Analytics = GameFixture;
using ServiceThreads = GameFixture;

TEST(RemoteValues, WhatIsMalformedIsLeftOut) {
    // Eight numbers with a sum of 100000 are needed: 1 to 7 make 28, and 28 + 99972 = 100000. The
    // blank before the last one is allowed.
    EXPECT_THAT(*RemoteValues::ParseCasinoRate("1;2;3;4;5;6;7; 99972"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 99972));
    // Each text breaks one rule: no content, a sum of 99999, seven or nine numbers with the right
    // sum, and a letter in place of a number. In the last, the first three add up to 4294967296,
    // which is 0 in 32 bits, so a narrow sum would wrongly reach 100000.
    for (const char* text : {"", "1;2;3;4;5;6;7;99971", "3;3;4;5;6;7;99972", "0;1;2;3;4;5;6;7;99972",
                             "x;3;3;4;5;6;7;99972", "2147483647;2147483647;2;0;0;0;0;100000"}) {
        EXPECT_FALSE(RemoteValues::ParseCasinoRate(text)) << text;
    }
    // A number in quotes is accepted. Anything without a finite value is left out by itself, and
    // the entries beside it stay; "1e999" is too large for a double.
    const auto prices =
        RemoteValues::ParsePrices(R"({"a": 1.5, "b": "2", "c": "nan", "d": "inf", "e": "1e999", "f": [1]})");
    EXPECT_THAT(std::vector(prices.begin(), prices.end()), ElementsAre(Pair("a", 1.5), Pair("b", 2)));
    EXPECT_TRUE(RemoteValues::ParsePrices("[1]").empty() && RemoteValues::ParsePrices("{").empty());
}

TEST_F(RemoteConfig, FetchedValuesTakeEffect) {
    Launch();
    // The value "perhaps" is no boolean and must leave the default of true in place. The prices
    // are a JSON text inside a string, so they are parsed a second time.
    const auto file = mFolder.Write("remote.json", R"({"max_trial": 4, "prebattle_ads": "perhaps", "free_3_char": true,
        "min_version": 9999, "iap_price": "{\"com.dralvenk.starterpack\": 0.49, \"other\": 1}"})");
    // The source has to be set between Launch and Boot, because the values are fetched during the
    // start.
    Settings::Override(fmt::format(R"({{"remote": {{"Source": "{}"}}}})", file.string()));
    Boot();
    StepSeconds(1.1);
    EXPECT_EQ(GameRemoteConfig::I().MaxTrialPerDay, 4);
    EXPECT_TRUE(GameRemoteConfig::I().PreBattleAdsFeature);
    EXPECT_EQ(GameIAP::I().DefaultPackages().Find(GameIAP::StarterPack)->DisplayPrice, "0.49 USD");
    EXPECT_THAT(GameData::I().GetUnlockedFighters(), testing::UnorderedElementsAre(0, 2, 23, 3, 12, 18));
    EXPECT_EQ(Find("Title")->Get<Label>()->Text, "New Version");
}

TEST_F(RemoteConfig, EachOutcomeOfAFetchSetsItsOwnWait) {
    Boot();
    const auto fetchesAfter = [](double seconds) {
        Clock::Advance(seconds);
        const bool started = GameRemoteConfig::I().FetchDataAsync();
        // A second request straight after the first is always refused, either because one is under
        // way or because none is due yet.
        EXPECT_FALSE(GameRemoteConfig::I().FetchDataAsync());
        // These frames let the answer arrive, so the next call meets the wait which that outcome
        // has set.
        StepFrames(3);
        return started;
    };
    Services().Cloud.Manner = Answer::Fail;
    // The fetch at boot succeeded. Nothing is due after 43190 seconds, but 20 seconds later it is,
    // so the wait lies between 43190 and 43210.
    EXPECT_FALSE(fetchesAfter(43190));
    EXPECT_TRUE(fetchesAfter(20));
    Services().Cloud.Manner = Answer::Prompt;
    Services().Cloud.RemoteValues = "<html>";
    // After a failure the wait is longer: nothing at 43490 seconds, a fetch at 43510.
    EXPECT_FALSE(fetchesAfter(43490));
    EXPECT_TRUE(fetchesAfter(20));
    // An answer that cannot be read sets no wait at all, so the next fetch may start at once.
    EXPECT_TRUE(fetchesAfter(0));
    EXPECT_THAT(Events(), testing::IsSupersetOf({R"(REMOTE_CONFIG_FAIL{"reason":"Error"})",
                                                 R"(REMOTE_CONFIG_FAIL{"reason":"Invalid"})"}));
    EXPECT_TRUE(GameRemoteConfig::I().Casino10XSpin);
}

TEST_F(RemoteConfig, AFailedCheckLeavesEverythingOffUntilALaterOneSucceeds) {
    Launch();
    Services().Cloud.Manner = Answer::Fail;
    Boot();
    GameTracking::TrackDailyMission(1);
    EXPECT_FALSE(GameRemoteConfig::I().Casino10XSpin);
    EXPECT_THAT(Events(), Contains(R"(daily_mission{"id":1})"));

    Services().Cloud.Manner = Answer::Prompt;
    // The later check succeeds and brings the service up. The cloud then gets only its login; the
    // daily mission tracked earlier is not sent after the fact.
    Tessaro::FirebaseService::FirebaseInstance::ChecAndTryInit(&GameRemoteConfig::I(), [] {});
    StepFrames(3);
    EXPECT_TRUE(GameRemoteConfig::I().Casino10XSpin);
    EXPECT_THAT(Events("cloud"), ElementsAre("login{}"));
}

TEST_F(Analytics, EachBackEndGetsItsOwnEventsInItsOwnTypes) {
    Boot(R"({"StoryModePlayTime": [0, 0, 5]})");
    // The events of the start are cleared away, so the exact lists below hold only what this test
    // causes.
    std::filesystem::remove(mFolder / Sdk::EventLog::FILE_NAME);
    // Mission 2 has index 2 in the saved list, whose third entry is 5. That is the "count" in the
    // events below, a text for the cloud and a number elsewhere.
    StoryModeMenu::SetNextMission(GlobalInfo::GetConfigStoryMode().Data[2]);
    GameTracking::TrackPlayMode();
    GameTracking::TrackStoryModeFirstWinAtLevel(2);
    GameTracking::TrackStoryModeProgress(30);
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    GameTracking::TrackLoseMode();

    EXPECT_THAT(
        Events("cloud"),
        ElementsAre(R"(PLAY_STORY{"difficulty":"EASY","value":2})", R"(PLAY{"mode":"STORY","story_stage":"stage2"})",
                    R"(STORY_LEVEL_1STWIN{"mission":2,"count":"5"})", "STORY_MODE_30{}", R"(STORY_MODE{"progress":30})",
                    "LOSE_VERSUS{}", R"(LOSE{"mode":"VERSUS"})"));
    EXPECT_THAT(Events(), Contains(R"(STORY_LEVEL_1STWIN{"mission":2,"count":5})"));
    // The raw file is read here because Events shows this cloud event with empty values, although
    // its line in the log carries an id.
    EXPECT_THAT(mFolder.Read(Sdk::EventLog::FILE_NAME),
                testing::AllOf(testing::HasSubstr(R"("attribution","event":"STORY_MODE_30","values":{}})"),
                               testing::HasSubstr(R"("cloud","event":"STORY_MODE_30","values":{"appsflyer_id")")));
}

TEST_F(Analytics, TheLogStaysUnderItsCapAndKeepsTheNewestLinesWhole) {
    Boot();
    for (int id = 0; id < 3000; ++id) GameTracking::TrackDailyMission(id);
    EXPECT_LE(mFolder.Read(Sdk::EventLog::FILE_NAME).size(), Sdk::EventLog::MAX_BYTES);
    // The last event must still be readable as a whole, so trimming takes lines from the old end
    // only.
    EXPECT_EQ(Events().back(), R"(daily_mission{"id":2999})");
}

TEST(EventLog, AFullLogThatCannotBeTrimmedIsLeftAsItWas) {
    const ScratchFolder folder;
    const Sdk::EventLog log(folder.Path());
    const auto size = [&] { return std::filesystem::file_size(folder / Sdk::EventLog::FILE_NAME); };
    // The size cannot be asked for before the first write has made the file, hence the special
    // case for 0. The loop stops when fewer than about 100 bytes are left.
    for (int id = 0; id == 0 || size() + 100 < Sdk::EventLog::MAX_BYTES; ++id) log.Write("test", "kept", {{"id", id}});
    const std::string full = folder.Read(Sdk::EventLog::FILE_NAME);

    // It reads the log, writes the newer half beside it and puts that in its place.
    for (const FailingFiles::Plan& plan :
         {FailingFiles::Plan{.FailAt = 0}, FailingFiles::Plan{.FailAt = 1, .Bytes = 99},
          FailingFiles::Plan{.FailAt = 2}}) {
        SCOPED_TRACE(plan.FailAt);
        const auto files = std::make_shared<FailingFiles>(plan);
        Files::Replace(files);
        // The padding alone is 100 bytes, so this line no longer fits and forces the trimming that
        // is about to fail.
        log.Write("test", "lost", {{"padding", std::string(100, '-')}});
        Files::Replace(nullptr);
        // Without this check the test would also pass if the planned failure had never been met.
        EXPECT_TRUE(files->HasFailed());
        EXPECT_TRUE(folder.Read(Sdk::EventLog::FILE_NAME) == full) << "the log has changed";
    }
}

// Here the worker runs free of the frames, as it does for a player. This is the test for the preset "threads".
TEST_F(ServiceThreads, AnswersFromAFreeRunningWorkerAllArrive) {
    const auto await = [](const std::function<bool()>& condition) {
        // There is no limit on the number of frames, as a free worker has no fixed pace; an answer
        // that never came would keep the test running.
        for (; !condition(); StepFrames()) std::this_thread::yield();
    };
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply(R"({"max_trial": 9})"); });
    // This has to be set before Launch, which starts the services with these options.
    mOptions.IsReproducible = false;
    Launch();
    Settings::Override(fmt::format(R"({{"remote": {{"Source": "{}/values"}}}})", server.Origin()));
    Boot();
    await([] { return GameRemoteConfig::I().MaxTrialPerDay == 9; });

    for (int round = 1; round <= 10; ++round) {
        bool ended = false;
        ASSERT_TRUE(OfferRewardedVideo("here", [&](bool) { ended = true; }));
        Tap("RewardedClip/CloseButton");
        // The callback writes to a local variable of this round, so the round may not end before
        // the answer is there.
        await([&] { return ended; });
        GameIAP::I().PurchaseItem("com.dralvenk.goldpack1", nullptr, "here");
        Tap("Buttons/Yes");
        // Each purchase adds 500, so the first round waits for 3 * 500 = 1500 and the tenth for
        // 6000. A lost or doubled answer would miss the amount.
        await([&] { return GameData::I().GetSoftCurrency() == (round + 2) * 500; });
        StayAway(13 * 3600);
    }
}

}  // namespace
