#include <gmock/gmock.h>

#include "foundation/framework/SaveGameManager.h"
#include "foundation/framework/Utility.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using testing::AnyOf;

namespace {

const std::string MAIN = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string BACKUP = "_" + MAIN;

struct Purse {
    int Gold = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Gold))

struct SavedPurse final : Tessaro::ISaveData {
    Json GetData() const override { return ToJson(Record); }
    void SetData(const std::string& json) override { Record = RecordFrom<Purse>(json); }
    void CheckData(const std::string& json) const override { RecordFrom<Purse>(json); }
    void RegisterSaveData() override {}

    Purse Record;
};

/// One run of a game with two records, which always hold the same number.
struct Run {
    Run() {
        Store.RegisterMandatoryData("first", First);
        Store.RegisterMandatoryData("second", Second);
        Store.Load(true, true);
    }

    void Save(int gold, bool hasBackup = true) {
        First.Record.Gold = Second.Record.Gold = gold;
        First.DataChanged = true;
        Store.Save(true, true, hasBackup);
    }

    /// -1 for a mixture of two states.
    int Gold() const { return First.Record.Gold == Second.Record.Gold ? First.Record.Gold : -1; }

    SaveGameManager Store;
    SavedPurse First, Second;
};

/// Fails one operation, or from that one on all, as when the power goes.
struct FailingFiles final : Files {
    struct Plan {
        int FailAt = 0;
        bool StaysBroken = false;
        /// Whether a failing rename has been carried out, and how much of a failing write.
        bool Renames = false;
        std::size_t Bytes = 0;
    };

    explicit FailingFiles(Plan plan) : mPlan(plan) {}

    bool Exists(const fs::path& path) override {
        return Next([] {}), Files::Exists(path);
    }
    std::string Read(const fs::path& path) override {
        return Next([] {}), Files::Read(path);
    }

    void Write(const fs::path& path, std::string_view contents) override {
        Next([&] { Files::Write(path, contents.substr(0, mPlan.Bytes)); });
        Files::Write(path, contents);
    }

    void Rename(const fs::path& from, const fs::path& to) override {
        Next([&] { mPlan.Renames ? Files::Rename(from, to) : void(); });
        Files::Rename(from, to);
    }

    bool HasFailed() const { return mCount > mPlan.FailAt; }

private:
    void Next(const std::function<void()>& partly) {
        const int operation = mCount++;
        if (operation == mPlan.FailAt) partly();
        if (operation == mPlan.FailAt || (operation > mPlan.FailAt && mPlan.StaysBroken)) {
            throw std::system_error(std::make_error_code(std::errc::io_error));
        }
    }

    Plan mPlan;
    int mCount = 0;
};

class SaveFileTest : public testing::Test {
protected:
    static constexpr int OLDER = 1, OLD = 2, NEW = 3;

    SaveFileTest() {
        Log::SetThreshold(Log::Level::Fault);
        Device::OpenDataFolder(mFolder.Path());
        ::Run run;
        run.Save(OLDER);
        run.Save(OLD);
        mMain = mFolder.Read(MAIN);
        mBackup = mFolder.Read(BACKUP);
    }

    void Reset(const std::string& main) {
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
        Files::Replace(files);
        run.Save(NEW, hasBackup);
        Files::Replace(nullptr);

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
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] ^= Device::Identifier()[i % 32];
    EXPECT_EQ(plain, R"({"_keys":["first","second"],"_values":["{\"Gold\":2}","{\"Gold\":2}"]})");
    EXPECT_EQ(Tessaro::SaveFile::Scramble("no key", ""), "no key");
}

TEST_F(SaveFileTest, RotatesTheBackupOnlyWhenAskedAndWritesOnlyWhenDirty) {
    ::Run run;
    run.Store.Save(true, true, true);
    run.Save(NEW, false);
    EXPECT_EQ(mFolder.Read(BACKUP), mBackup);
    run.Save(NEW + 1);
    fs::remove(mFolder / MAIN);
    EXPECT_EQ(::Run().Gold(), NEW);
}

TEST_F(SaveFileTest, SurvivesTheFailureOfEachOperation) {
    for (const bool hasBackup : {false, true}) {
        for (const int variant : {0, 1, 2, 3}) {
            FailingFiles::Plan plan{.StaysBroken = (variant & 1) != 0, .Renames = (variant & 2) != 0};
            while (SurvivesFailingSave(plan, hasBackup)) ++plan.FailAt;
            EXPECT_EQ(plan.FailAt, hasBackup ? 4 : 2);
        }
    }
}

TEST_F(SaveFileTest, SurvivesAWriteThatIsCutShortAtAnyLength) {
    for (std::size_t bytes = 0; bytes <= mMain.size(); ++bytes) {
        EXPECT_TRUE(SurvivesFailingSave({.StaysBroken = true, .Bytes = bytes}, bytes % 2 == 0));
    }
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheBackupLoaded) {
    std::vector<std::string> damaged;
    for (std::size_t at = 0; at < mMain.size(); ++at) {
        damaged.push_back(mMain.substr(0, at));
        damaged.push_back(mMain);
        damaged.back()[at] ^= '\x80';
    }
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
    EXPECT_EQ(mFolder.Read(MAIN + ".damaged-2"), "main");
    EXPECT_EQ(mFolder.Read(BACKUP + ".damaged-1"), "backup");
}

TEST_F(SaveFileTest, AFileThatCouldNeitherBeReadNorMovedIsMovedBeforeTheNextSave) {
    Files::Replace(std::make_shared<FailingFiles>(FailingFiles::Plan{.FailAt = 1, .StaysBroken = true}));
    ::Run run;
    Files::Replace(nullptr);
    run.Save(NEW, false);
    EXPECT_EQ(mFolder.Read(MAIN + ".damaged-1"), mMain);
    EXPECT_EQ(::Run().Gold(), NEW);
}

TEST_F(SaveFileTest, ARecordThatNoFileEverHadStartsAnewBesideTheOthers) {
    fs::remove(mFolder / BACKUP);
    mFolder.Write(MAIN, Scrambled(R"({"_keys":["retired","second"],"_values":["?","{\"Gold\":7}"]})"));
    const ::Run run;
    EXPECT_EQ(run.First.Record.Gold, 0);
    EXPECT_EQ(run.Second.Record.Gold, 7);
}

}  // namespace
