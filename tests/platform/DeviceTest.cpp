/*
 * Checks the data folder with its lock and identifier, the file operations beneath it, and the
 * opening of links. Device and Files keep global state: opening a folder takes the place of the
 * one before, and a replaced Files or link opener stays until it is put back. The tests therefore
 * work in scratch folders and undo their replacements themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/device/FileDescriptor.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A std::system_error is a std::runtime_error too, so failures of the file system match as well.
void ExpectRefusal(const fs::path& folder, const std::string& words) {
    EXPECT_THAT([&] { Device::OpenDataFolder(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
}

TEST(DataFolder, KeepsItsIdentifierThroughTheLossOfEitherCopy) {
    const ScratchFolder scratch;
    Device::OpenDataFolder(scratch / "other");
    const std::string other = Device::Identifier();
    Device::OpenDataFolder(scratch / "data");
    const std::string identifier = Device::Identifier();
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_NE(identifier, other);

    // Cutting off one character leaves 31 of 32, so this copy is damaged and the identifier has to
    // come from the other one.
    scratch.Write("data/device-id", identifier.substr(1));
    Device::OpenDataFolder(scratch / "data");
    EXPECT_EQ(Device::Identifier(), identifier);

    // This also proves that the opening before repaired the first copy, which is now the one left
    // to read.
    fs::remove(scratch / "data/_device-id");
    Device::OpenDataFolder(scratch / "data");
    EXPECT_EQ(Device::Identifier(), identifier);
}

TEST(DataFolder, NeverReplacesADamagedIdentifier) {
    const ScratchFolder scratch;
    scratch.Write("device-id", "torn");
    ExpectRefusal(scratch.Path(), (scratch / "device-id").string());
    EXPECT_EQ(scratch.Read("device-id"), "torn");
}

TEST(DataFolder, AFullDiskAtTheFirstStartLeavesNoHalfIdentifier) {
    struct FullDisk : Files {
        void Write(const fs::path& path, std::string_view contents) override {
            // Five bytes do reach the disk before the error, as when space runs out in the middle
            // of a write.
            Files::Write(path, contents.substr(0, 5));
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    };
    const ScratchFolder scratch;
    Files::Replace(std::make_shared<FullDisk>());
    ExpectRefusal(scratch.Path(), "No space");
    Files::Replace(nullptr);
    // A torn identifier would be refused here, as the test above shows, so success means that none
    // was left behind.
    EXPECT_NO_THROW(Device::OpenDataFolder(scratch.Path()));
}

TEST(DataFolder, SaysWhenItIsTakenOrCannotBeMade) {
    const ScratchFolder scratch;
    // flock belongs to the open file, not to the process, so a second descriptor in the same
    // process conflicts just as another copy of the game would.
    const FileDescriptor otherCopy(scratch / "lock", O_RDWR | O_CREAT);
    ASSERT_EQ(flock(otherCopy.Value(), LOCK_EX), 0);
    ExpectRefusal(scratch.Path(), "already running");

    const fs::path belowAFile = scratch.Write("file", "") / "data";
    ExpectRefusal(belowAFile, belowAFile.string());
}

TEST(Files, MovesAnyBytesAndReportsFailures) {
    const ScratchFolder scratch;
    Files& files = Files::Get();
    const std::string bytes(AsText(Crypto::RandomBytes(20000)));
    // The longer contents go first, so the second write must also cut off the old tail.
    files.Write(scratch / "old", bytes + "longer");
    files.Write(scratch / "old", bytes);
    files.Write(scratch / "new", "replaced");
    files.Rename(scratch / "old", scratch / "new");
    EXPECT_EQ(files.Read(scratch / "new"), bytes);
    EXPECT_FALSE(files.Exists(scratch / "old"));

    EXPECT_NO_THROW(files.Remove(scratch / "old"));
    EXPECT_THROW(files.Read(scratch / "old"), std::system_error);
    EXPECT_THROW(files.Read(scratch.Path()), std::system_error);
    EXPECT_THROW(files.Write("/dev/full", bytes), std::system_error);
}

TEST(Device, OpensOnlyWebPagesAndMails) {
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& link) { opened.push_back(link); });
    // The $(c) must arrive unchanged, not be expanded by a shell. A web address counts only at the
    // very start of the link, and a line break spoils an otherwise good one.
    for (const char* link : {"https://a.example/?b=$(c)", "mailto:a@b.example", "file:///bin/sh", "--help", "",
                             "/tmp/https://a", "https://a.example/\nb"}) {
        Device::OpenLink(link);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?b=$(c)", "mailto:a@b.example"));
    // The opener refers to the local list, so it must be gone before the list is.
    Device::SetLinkOpener({});
}

}  // namespace
