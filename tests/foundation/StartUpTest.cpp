/*
 * Drives the game from launch and checks what reaches the save file, the top screen and the
 * scheduled notices. A test starts the game with Launch or Boot, changes state through GameData or
 * a tap, moves time on with StepSeconds or StepFrames, and then reads the result back. The StartUp
 * helpers decode the file on disk, so that a comparison is with what was written and not with what
 * is in memory. BreakTheSave swaps the global file layer, and the swap lasts until
 * Files::Replace(nullptr). The notice tests set the clock by hand and work out fire times from
 * START.
 */
#include "battle/BattleManager.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/story/StoryModeMenu.h"
#include "playtest/ReturningPlayer.h"
#include "support/FailingFiles.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StartUp : public GameFixture {
protected:
    // The swapped file layer is global. Restoring it here also covers a test that an ASSERT left
    // early, and it happens before the base class is destroyed.
    ~StartUp() override { Files::Replace(nullptr); }

    /// Every operation on the save file and its backup fails from now on.
    static void BreakTheSave() {
        Files::Replace(std::make_shared<FailingFiles>(
            FailingFiles::Plan{.StaysBroken = true, .Only = SaveGameManager::MANDATORY_SAVE_NAME}));
    }

    // Gives "Title: Content" in one string, so one substring can span both, as "Cannot Start: Your
    // saved game..." does. Both labels are dereferenced unchecked, so a message popup must be up.
    static std::string Message() {
        return Find("Panel/Ribbon/Title")->Get<Label>()->Text + ": " + Find("Panel/Content")->Get<Label>()->Text;
    }

    // The text on disk is not plain JSON: it goes through Scramble with the device's id as the key
    // before it can be parsed.
    Json SavedFile() const {
        return Json::Parse(
            Tessaro::SaveFile::Scramble(mFolder.Read(SaveGameManager::MANDATORY_SAVE_NAME), Utility::GetUDID()));
    }

    // The entries of "_values" go with those of "_keys", where "SaveGameData" comes last, hence
    // back(). The record is itself JSON inside a string, which is why it is parsed a second time.
    // A record added after it would break this helper.
    int SavedGold() const {
        return ParseRecord<ProgressRecord>(SavedFile().At("_values").AsArray().back().AsString()).SoftCurrency;
    }
};

TEST_F(StartUp, ANewPlayerIsLedThroughThePolicyToTheFirstMission) {
    // An almost empty layout is enough here, as the test asks just whether this screen is on top.
    Assets::Override("UI/PreBattle", R"({"components": {"BaseUIMenu": {}}})");
    Launch();
    StepFrames();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIFirstMenu);
    ASSERT_TRUE(StepUntil([] { return TopScreen() == GlobalInfo::UIPopupPolicy; }));
    Tap("Buttons/Ok");

    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuPreBattle);
    EXPECT_EQ(StoryModeMenu::CurrentMission->MissionID, 0);
    EXPECT_THAT(GameManager::I().P1FighterID, ElementsAre(0, 2, 23));
    EXPECT_EQ(GameManager::I().P2FighterID, StoryModeMenu::CurrentMission->CharacterIds);
    EXPECT_THAT(GameData::I().GetUnlockedFighters(), ElementsAre(0, 2, 23));
}

TEST_F(StartUp, TheAutosaveWritesAllSixRecordsButWaitsOutABattle) {
    Boot(R"({"SoftCurrency": 7})");
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown(GlobalInfo::UIFirstMenu));
    StepSeconds(5);
    // Comparing the dumped text checks the order of the records as well as their names, and
    // SavedGold depends on that order.
    EXPECT_EQ(SavedFile().At("_keys").Dump(),
              R"(["ads","tournament","dailytask","tracking","gameiap","SaveGameData"])");

    // The battle's object still exists while it is switched off, and that alone has to hold the
    // autosave back.
    SceneObject& battle = BattleManager::I().Object();
    battle.SetActive(false);
    GameData::I().AddSoftCurrency(1);
    // The first save was there after 5 seconds, so 12 without a change show that saving is held
    // back and not merely not yet due. Once the battle is gone, two frames are enough to write the
    // 8.
    StepSeconds(12);
    EXPECT_EQ(SavedGold(), 7);
    battle.Destroy();
    StepFrames(2);
    EXPECT_EQ(SavedGold(), 8);
}

TEST_F(StartUp, ChangesAfterALossOfFocusAreSavedOnPauseAndOnQuit) {
    Boot();
    const std::function<void()> interruptions[] = {[] { Application::SetFocus(false); },
                                                   [] { Application::SetPaused(true); }, [this] { Quit(); }};
    for (int gold = 0; const auto& interrupt : interruptions) {
        // No time passes between the change and the check, so the timed autosave cannot be what
        // wrote it. The file must read 1, 2 and 3 in turn; quitting comes last because it ends the
        // game.
        GameData::I().AddSoftCurrency(1);
        interrupt();
        EXPECT_EQ(SavedGold(), ++gold);
    }
}

TEST_F(StartUp, OnlyALongAbsenceBeginsANewSession) {
    Boot();
    StepSeconds(1);
    const int sessions = GameData::I().GetCurrentSessionNumber();
    // The limit lies between these two absences. Comparing with sessions + 1 at the end also shows
    // that the short one was not counted late.
    StayAway(899.9);
    EXPECT_EQ(GameData::I().GetCurrentSessionNumber(), sessions);
    StayAway(901);
    EXPECT_EQ(GameData::I().GetCurrentSessionNumber(), sessions + 1);
}

TEST_F(StartUp, AMissingTableIsReportedAndTheSaveIsLeftAlone) {
    // The listener in main turns a logged fault into a failure unless LogCapture says that faults
    // are expected, so the capture has to exist before the launch.
    const LogCapture log;
    Assets::Override("DataTable/ConfigAI", "");
    Launch();
    StepSeconds(6);
    EXPECT_THAT(log.Text(), HasSubstr("DataTable/ConfigAI"));
    Tap("Buttons/Ok");
    EXPECT_TRUE(Application::IsQuitting());
    // Quitting normally saves, as the test of the interruptions shows. After a start that failed
    // it must write nothing, or data that was never loaded could take the place of a good save.
    Quit();
    EXPECT_FALSE(mFolder.Has(SaveGameManager::MANDATORY_SAVE_NAME));
}

TEST_F(StartUp, ASaveThatCannotBeReadIsNamedAndLeftAsItIs) {
    Launch();
    WriteReturningPlayer(R"({"SoftCurrency": 7})");
    // The raw bytes are kept while the file can still be read, and are compared at the end without
    // decoding.
    const std::string saved = mFolder.Read(SaveGameManager::MANDATORY_SAVE_NAME);
    BreakTheSave();
    StepSeconds(6);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupMessage);
    EXPECT_THAT(Message(), HasSubstr("Cannot Start: Your saved game cannot be read: input/output error."));
    EXPECT_THAT(Message(), HasSubstr(mFolder.Path().string() + "/\n" + SaveGameManager::MANDATORY_SAVE_NAME));
    Tap("Buttons/Ok");
    EXPECT_TRUE(Application::IsQuitting());
    Quit();
    Files::Replace(nullptr);
    EXPECT_EQ(mFolder.Read(SaveGameManager::MANDATORY_SAVE_NAME), saved);
    // Counts the entries whose path contains the save's name, so a backup or a temporary copy left
    // behind would make it two.
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(mFolder.Path()),
                                    [](const fs::directory_entry& entry) {
                                        return entry.path().string().find(SaveGameManager::MANDATORY_SAVE_NAME) !=
                                               std::string::npos;
                                    }),
              1)
        << "nothing beside it";
}

TEST_F(StartUp, ThePlayerIsToldWhenSavingBeginsToFailButNotInAFight) {
    Boot();
    BreakTheSave();
    GameData::I().AddSoftCurrency(1);
    StepSeconds(6);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupMessage);
    EXPECT_THAT(Message(), HasSubstr("Your progress is not being saved: input/output error."));
    EXPECT_THAT(Message(), HasSubstr(mFolder.Path().string() + "/"));
    Tap("Buttons/Ok");
    GameData::I().AddSoftCurrency(1);
    // Longer than the 6 seconds in which the first message came, so there is time for another
    // failed save, which must stay silent.
    StepSeconds(11);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain) << "told once while it goes on failing";

    // One save that works ends the run of failures, and the next failure is then announced afresh.
    Files::Replace(nullptr);
    StepSeconds(5);
    EXPECT_EQ(SavedGold(), GameData::I().GetSoftCurrency());
    BreakTheSave();
    SceneObject& battle = BattleManager::I().Object();
    battle.SetActive(false);
    GameData::I().AddSoftCurrency(1);
    // Losing the focus makes the game try to save at once. The attempt fails during the battle, so
    // the message has to wait until the battle is destroyed.
    Application::SetFocus(false);
    Application::SetFocus(true);
    StepSeconds(1);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
    battle.Destroy();
    StepFrames(2);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupMessage) << "told again once it had worked in between";
}

TEST_F(StartUp, AnAiLevelIsOfTheModesDifficultyOrElseOfAny) {
    Assets::Override("DataTable/ConfigAI",
                     R"({"primaryKeyName": "id", "records": [{"id": 5}, {"id": 6, "diffcult": 1}]})");
    Boot(R"({"CurrentGameMode": 0, "ModeDifficult": [1]})");
    // The pick is random, hence the repetition: if both records were equally likely, twenty draws
    // would all give 6 about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameManager::I().RandomAILevel(), 6);
    // HARD is meant to match neither record, so the choice falls back on the whole table and
    // either id will do.
    GameData::I().SetDifficulty(GameMode::VERSUS, GameDifficult::HARD);
    EXPECT_THAT(GameManager::I().RandomAILevel(), testing::AnyOf(5, 6));
}

using Notifications = GameFixture;

TEST_F(Notifications, AreKeptOutOfTheLocalNightAndCancelledOnReturn) {
    Boot();
    Clock::Set(START, 8h);  // It is 20:00 here.
    GameData::I().UseFreeCasino(3.5 * 3600);
    GameData::I().UseFreeDiamond(3600);
    Application::SetPaused(true);
    auto scheduled = Services().Notices.Scheduled();
    // START is 20:00 local time, so this is 08:00 the next morning, and daily from then on.
    EXPECT_EQ(scheduled.at(0).FireTime, START + 12h);
    EXPECT_EQ(scheduled.at(0).RepeatInterval, 24h);
    // The casino is free again after 3.5 hours, at 23:30, which is night; the notice moves to
    // 07:30. The diamond's, at 21:00, stays where it is.
    EXPECT_EQ(scheduled.at(1).FireTime, START + 11h + 30min);
    EXPECT_EQ(scheduled.at(2).FireTime, START + 1h);
    EXPECT_EQ(scheduled.at(3).FireTime, START + 72h);
    Application::SetPaused(false);
    EXPECT_TRUE(Services().Notices.Scheduled().empty());

    Clock::Set(START + 10h, 8h);  // 06:00, and the free rewards are there.
    Application::SetPaused(true);
    scheduled = Services().Notices.Scheduled();
    // Three days after 06:00 would again be 06:00, still night, so the notice comes an hour later,
    // at 07:00.
    EXPECT_EQ(scheduled.at(3).FireTime, START + 10h + 73h);
    EXPECT_FALSE(scheduled.contains(1) || scheduled.contains(2));
}

TEST_F(Notifications, TheFreeHeroIsGrantedOnce) {
    Boot();
    // Four notices are opened, one with a type that is no number, and three are logged. Just one
    // grants a fighter: the three that a new player owns and one more make four.
    for (const char* type : {"three", "1", "3", "3"}) {
        Services().Notices.Open({.Extra = {{"from_type", type}}});
        StayAway(1);
    }
    const std::vector<int> owned = GameData::I().GetUnlockedFighters();
    EXPECT_EQ(owned.size(), 4);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupReward);
    EXPECT_THAT(Events(), testing::Contains(HasSubstr("launch_localnotice")).Times(3));
    Application::SetPaused(true);
    EXPECT_FALSE(Services().Notices.Scheduled().contains(3));
}

}  // namespace
