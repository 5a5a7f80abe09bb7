/*
 * Saves a small game of two records to a scratch folder and loads it again while file operations
 * fail or bytes are damaged. A Run is one start of that game, and the fixture makes two saves
 * first, so that the main file and its backup hold different states. The rule under test is that a
 * load gives one whole state, old or new, and that a file which could not be used is moved aside
 * or left alone, not overwritten. Failing files are swapped in through Files::Replace and must be
 * taken out again before results are read.
 */
#include <gmock/gmock.h>

#include "foundation/framework/SaveGameManager.h"
#include "foundation/framework/Utility.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/FailingFiles.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using testing::AnyOf;

namespace {

const std::string MAIN = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup's name contains the main one, and so do the names of files set aside. Reset relies on
// this to find them.
const std::string BACKUP = "_" + MAIN;

struct Purse {
    int Gold = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Gold))

struct SavedPurse final : Tessaro::ISaveData {
    Json GetData() const override { return ToJson(Record); }
    void SetData(const std::string& json) override { Record = RecordFrom<Purse>(json); }
    // Parses like SetData but drops the result, so a text that does not fit is refused while
    // Record stays as it was.
    void CheckData(const std::string& json) const override { RecordFrom<Purse>(json); }
    void RegisterSaveData() override {}

    Purse Record;
};

/// One run of a game with two records, which always hold the same number.
struct Run {
    // The records must be registered before the load that fills them. Without loading, a test can
    // put failing files in place first.
    explicit Run(bool loads = true) {
        Store.RegisterMandatoryData("first", First);
        Store.RegisterMandatoryData("second", Second);
        if (loads) Store.Load(true, true);
    }

    void Save(int gold, bool hasBackup = true) {
        First.Record.Gold = Second.Record.Gold = gold;
        // One changed record is enough to have the whole file written, with both records in it.
        First.DataChanged = true;
        Store.Save(true, true, hasBackup);
    }

    /// -1 for a mixture of two states.
    int Gold() const { return First.Record.Gold == Second.Record.Gold ? First.Record.Gold : -1; }

    SaveGameManager Store;
    SavedPurse First, Second;
};

// Written as ::Run inside these tests, because testing::Test has a member named Run that would be
// found first.
class SaveFileTest : public testing::Test {
protected:
    static constexpr int OLDER = 1, OLD = 2, NEW = 3;

    SaveFileTest() {
        Log::SetThreshold(Log::Level::Fault);
        Device::OpenDataFolder(mFolder.Path());
        ::Run run;
        run.Save(OLDER);
        // The second save turns the first into the backup, so the main file holds 2 and the backup
        // 1.
        run.Save(OLD);
        mMain = mFolder.Read(MAIN);
        mBackup = mFolder.Read(BACKUP);
    }

    void Reset(const std::string& main) {
        // The real files come back first, or the clean-up that follows could run into an earlier
        // plan.
        Files::Replace(nullptr);
        for (const auto& entry : fs::directory_iterator(mFolder.Path())) {
            if (entry.path().string().find(MAIN) != std::string::npos) fs::remove(entry);
        }
        mFolder.Write(MAIN, main);
        mFolder.Write(BACKUP, mBackup);
    }

    /// False if the save had fewer operations than the plan expected.
    bool SurvivesFailingSave(FailingFiles::Plan plan, bool hasBackup) {
        Reset(mMain);
        ::Run run;
        const auto files = std::make_shared<FailingFiles>(plan);
        // Put in place after the run has loaded, so the plan counts the operations of the save
        // alone.
        Files::Replace(files);
        run.Save(NEW, hasBackup);
        Files::Replace(nullptr);

        // The mark for changes must stay after a failure, since the repeated save below writes
        // only what is still marked.
        EXPECT_EQ(run.First.DataChanged, files->HasFailed());
        EXPECT_THAT(::Run().Gold(), AnyOf(OLD, NEW));
        run.Store.Save(true, true, hasBackup);
        EXPECT_EQ(::Run().Gold(), NEW);
        return files->HasFailed();
    }

    static std::string Scrambled(const std::string& bytes) {
        return Tessaro::SaveFile::Scramble(bytes, Utility::GetUDID());
    }

    ScratchFolder mFolder;
    std::string mMain, mBackup;
};

TEST_F(SaveFileTest, IsTheDictionaryOfRecordsXoredWithTheIdentifier) {
    std::string plain = mMain;
    // The key has 32 characters and repeats along the text.
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] ^= Device::Identifier()[i % 32];
    EXPECT_EQ(plain, R"({"_keys":["first","second"],"_values":["{\"Gold\":2}","{\"Gold\":2}"]})");
    EXPECT_EQ(Tessaro::SaveFile::Scramble("no key", ""), "no key");
}

TEST_F(SaveFileTest, RotatesTheBackupOnlyWhenAskedAndWritesOnlyWhenDirty) {
    ::Run run;
    run.Store.Save(true, true, true);
    run.Save(NEW, false);
    // Neither save touched the backup: the first had nothing to write, the second did not ask for
    // one.
    EXPECT_EQ(mFolder.Read(BACKUP), mBackup);
    run.Save(NEW + 1);
    fs::remove(mFolder / MAIN);
    // With the main file gone, the load falls back on the backup, which the last save made from
    // the state before it.
    EXPECT_EQ(::Run().Gold(), NEW);
}

TEST_F(SaveFileTest, SurvivesTheFailureOfEachOperation) {
    for (const bool hasBackup : {false, true}) {
        for (const int variant : {0, 1, 2, 3}) {
            // The two bits of the variant give the four combinations of a lasting or single
            // failure, with and without Renames.
            FailingFiles::Plan plan{.StaysBroken = (variant & 1) != 0, .Renames = (variant & 2) != 0};
            while (SurvivesFailingSave(plan, hasBackup)) ++plan.FailAt;
            // The loop ends when the save finishes before the planned failure, so FailAt is then
            // the number of file operations: 4 with a backup, 2 without. A save that works in
            // other steps needs other numbers here.
            EXPECT_EQ(plan.FailAt, hasBackup ? 4 : 2);
        }
    }
}

TEST_F(SaveFileTest, SurvivesAWriteThatIsCutShortAtAnyLength) {
    // Includes the full length: a write that fails after its last byte is still a failed one.
    for (std::size_t bytes = 0; bytes <= mMain.size(); ++bytes) {
        EXPECT_TRUE(SurvivesFailingSave({.StaysBroken = true, .Bytes = bytes}, bytes % 2 == 0));
    }
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheBackupLoaded) {
    std::vector<std::string> damaged;
    for (std::size_t at = 0; at < mMain.size(); ++at) {
        damaged.push_back(mMain.substr(0, at));
        damaged.push_back(mMain);
        // Flips the top bit of one byte, so each position gives two cases: the file cut off there,
        // and the file with that byte changed.
        damaged.back()[at] ^= '\x80';
    }
    // These three are sound JSON with contents that do not fit: a wrong type in the second record,
    // a misspelt key, and no records at all.
    damaged.push_back(Scrambled(R"({"_keys":["first","second"],"_values":["{\"Gold\":2}","{\"Gold\":\"x\"}"]})"));
    damaged.push_back(Scrambled(R"({"_keys":["first","secont"],"_values":["{\"Gold\":2}","{\"Gold\":2}"]})"));
    damaged.push_back(Scrambled("{}"));

    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(Scrambled(bytes));
        Reset(bytes);
        ::Run run;
        EXPECT_EQ(run.Gold(), OLDER);
        run.Save(NEW);
        EXPECT_TRUE(mFolder.Has(MAIN + ".damaged-1"));
        EXPECT_EQ(mFolder.Read(MAIN + ".damaged-1"), bytes);
        // The damaged file is out of the way by the time of the save, so it does not replace the
        // good backup, although a backup was asked for.
        EXPECT_EQ(mFolder.Read(BACKUP), mBackup);
    }
}

TEST_F(SaveFileTest, WithNeitherFileANewGameStartsAndNothingIsOverwritten) {
    mFolder.Write(MAIN + ".damaged-1", "earlier");
    mFolder.Write(MAIN, "main");
    mFolder.Write(BACKUP, "backup");
    ::Run run;
    EXPECT_EQ(run.Gold(), 0);
    run.Save(NEW);
    run.Save(NEW);
    EXPECT_EQ(mFolder.Read(MAIN + ".damaged-1"), "earlier");
    // A number already taken is passed over, and each file counts for itself: the main one gets 2,
    // the backup 1.
    EXPECT_EQ(mFolder.Read(MAIN + ".damaged-2"), "main");
    EXPECT_EQ(mFolder.Read(BACKUP + ".damaged-1"), "backup");
}

TEST_F(SaveFileTest, ADamagedFileThatCouldNotBeMovedIsMovedBeforeTheNextSave) {
    Reset("damaged");
    // Both files are read, and then everything fails.
    Files::Replace(std::make_shared<FailingFiles>(FailingFiles::Plan{.FailAt = 4, .StaysBroken = true}));
    ::Run run;
    Files::Replace(nullptr);
    EXPECT_EQ(run.Gold(), OLDER);
    // The backup was loaded even though the damaged file could not be moved. That file is still
    // the only copy of its bytes, so the next save has to move it before writing.
    EXPECT_EQ(mFolder.Read(MAIN), "damaged");
    run.Save(NEW, false);
    EXPECT_EQ(mFolder.Read(MAIN + ".damaged-1"), "damaged");
    EXPECT_EQ(::Run().Gold(), NEW);
}

TEST_F(SaveFileTest, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
    const auto removeMain = [this] { fs::remove(mFolder / MAIN); };
    // A load first asks whether a file is there and then reads it, which makes operations 0 and 1
    // for the main file. The backup's read is number 2 if the main file is missing, and number 3
    // if it was read and found damaged.
    const struct {
        const char* Fault;
        std::function<void()> SetUp;
        /// One that fails at -1 fails nothing.
        FailingFiles::Plan Plan;
        std::string Unreadable;
        std::errc Reason;
    } cases[] = {
        {"cannot tell whether it is there", [] {}, {.FailAt = 0}, MAIN, std::errc::io_error},
        {"cannot read it", [] {}, {.FailAt = 1}, MAIN, std::errc::io_error},
        {"a folder stands in its place",
         [this] { fs::remove(mFolder / MAIN), fs::create_directory(mFolder / MAIN); },
         {.FailAt = -1},
         MAIN,
         std::errc::is_a_directory},
        {"cannot read the backup of a missing file", removeMain, {.FailAt = 2}, BACKUP, std::errc::io_error},
        {"cannot read the backup of a damaged file",
         [this] { Reset("damaged"); },
         {.FailAt = 3},
         BACKUP,
         std::errc::io_error},
    };
    // Takes names and contents together, so a file that was added, moved or changed shows up as a
    // difference.
    const auto contents = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(mFolder.Path())) {
            const std::string name = entry.path().filename().string();
            files[name] = entry.is_directory() ? "a folder" : mFolder.Read(name);
        }
        return files;
    };

    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Fault);
        Reset(mMain);
        fault.SetUp();
        const auto before = contents();
        ::Run run(false);
        Files::Replace(std::make_shared<FailingFiles>(fault.Plan));
        try {
            run.Store.Load(true, true);
            ADD_FAILURE() << "it was read";
        } catch (const Tessaro::SaveFile::Unreadable& error) {
            EXPECT_EQ(error.Path, mFolder / fault.Unreadable);
            EXPECT_EQ(error.code(), fault.Reason);
        }
        Files::Replace(nullptr);
        // The files work again, but this run never learned what the unreadable one holds, so its
        // save must leave the folder untouched.
        run.Save(NEW);
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(SaveFileTest, AFailingSaveIsReportedOnceUntilASaveWorks) {
    ::Run run;
    std::vector<std::string> reports;
    Entity listener;
    run.Store.EventOnSaveFailed.Subscribe(&listener, [&](const std::string& why) { reports.push_back(why); });
    const auto breakFiles = [] {
        Files::Replace(std::make_shared<FailingFiles>(FailingFiles::Plan{.StaysBroken = true}));
    };

    breakFiles();
    run.Save(NEW);
    run.Save(NEW + 1, false);
    EXPECT_THAT(reports, testing::ElementsAre("Input/output error"));
    Files::Replace(nullptr);
    // The failed changes are still marked, so this call writes them. Its success is what allows
    // the next failure to be reported.
    run.Store.Save(true, true, true);
    run.Store.Save(true, true, true);
    breakFiles();
    run.Store.Save(true, true, true);
    EXPECT_EQ(reports.size(), 1) << "nothing had changed, so nothing was written";
    run.Save(NEW + 2);
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(SaveFileTest, ARecordThatNoFileEverHadStartsAnewBesideTheOthers) {
    fs::remove(mFolder / BACKUP);
    // The value under the unknown key is not even JSON, yet it does no harm. With no backup that
    // has "first", the missing record is taken as new and starts at 0, where the misspelt key in
    // the test of damaged files led to the backup.
    mFolder.Write(MAIN, Scrambled(R"({"_keys":["retired","second"],"_values":["?","{\"Gold\":7}"]})"));
    const ::Run run;
    EXPECT_EQ(run.First.Record.Gold, 0);
    EXPECT_EQ(run.Second.Record.Gold, 7);
}

}  // namespace
