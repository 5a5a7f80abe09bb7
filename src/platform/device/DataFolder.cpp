/*
 * Opens the one folder that holds the game's data, locks it against a second process and loads the
 * device identifier kept in it. OpenDataFolder has to succeed before DataFolder or Identifier is
 * called, as both throw without an open folder. The lock lives in `sFolder`, so it is held until
 * another folder is opened or the process ends. Failures reach the caller as runtime errors with a
 * message for the player.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <sys/file.h>

#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/device/FileDescriptor.h"

namespace fs = std::filesystem;

namespace Device {
namespace {

constexpr const char* LOCK_NAME = "lock";
/// Kept twice, because losing the identifier loses the save file and its backup at once.
constexpr std::array IDENTIFIER_NAMES{"device-id", "_device-id"};
constexpr std::size_t IDENTIFIER_BYTES = 16;

struct OpenFolder {
    fs::path Path;
    std::string Identifier;
    std::unique_ptr<FileDescriptor> Lock;
};

std::optional<OpenFolder> sFolder;

const OpenFolder& Folder() {
    if (!sFolder) throw std::logic_error("no data folder is open");
    return *sFolder;
}

fs::path UsersDataFolder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    // An unset, empty or relative variable is passed over, since the folder must not depend on
    // where the game was started.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / PRODUCT_NAME;
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local/share" / PRODUCT_NAME;
    throw std::runtime_error("There is no home folder to keep the game's data in. Name a folder with --data-dir.");
}

/// The system drops the lock when the process ends, however it ends, so none is ever left stale.
std::unique_ptr<FileDescriptor> TakeLock(const fs::path& folder) {
    auto lock = std::make_unique<FileDescriptor>(folder / LOCK_NAME, O_RDWR | O_CREAT);
    if (flock(lock->Value(), LOCK_EX | LOCK_NB) == 0) return lock;
    // EWOULDBLOCK means that another open descriptor holds the lock; other errors are faults of
    // the file system.
    if (errno != EWOULDBLOCK) ThrowFileError("lock", folder / LOCK_NAME);
    throw std::runtime_error(
        fmt::format("{} is already running on the data folder {}.", PRODUCT_NAME, folder.string()));
}

bool IsIdentifier(const std::string& text) {
    // Exactly 32 lowercase hexadecimal digits, as ToHex writes them. Even a newline at the end
    // makes a copy count as damaged.
    return text.size() == 2 * IDENTIFIER_BYTES && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string LoadOrMakeIdentifier(const fs::path& folder, bool wasEmpty) {
    Files& files = Files::Get();
    std::vector<std::string> copies;
    std::vector<fs::path> toWrite;
    for (const char* name : IDENTIFIER_NAMES) {
        const bool exists = files.Exists(folder / name);
        if (exists) copies.push_back(files.Read(folder / name));
        // A copy that is missing or damaged is to be written anew from the good one.
        if (!exists || !IsIdentifier(copies.back())) toWrite.push_back(folder / name);
    }
    // A new identifier is made only if neither file exists. A damaged file is no reason to make
    // one, because the save depends on the old identifier.
    if (copies.empty()) {
        if (!wasEmpty)
            Log::Warning("{} had no device identifier; a save made with another cannot be read", folder.string());
        copies.push_back(Crypto::ToHex(Crypto::RandomBytes(IDENTIFIER_BYTES)));
    }

    // The first valid copy wins, in the order of IDENTIFIER_NAMES. Nothing has been written yet,
    // so a throw below leaves the damaged files for the player to restore.
    const auto identifier = std::ranges::find_if(copies, IsIdentifier);
    if (identifier == copies.end()) {
        throw std::runtime_error(fmt::format(
            "The device identifier {} is damaged, and the save cannot be read without it. Restore it from a backup, or "
            "move the folder away to start a new game.",
            (folder / IDENTIFIER_NAMES[0]).string()));
    }
    for (const fs::path& path : toWrite) {
        // Written beside the target and then renamed, so a crash midway cannot leave half an
        // identifier under the real name.
        const fs::path partial = path.string() + ".partial";
        files.Write(partial, *identifier);
        files.Rename(partial, path);
    }
    return *identifier;
}

}  // namespace

void OpenDataFolder(const fs::path& folder) {
    const fs::path path = fs::absolute(folder.empty() ? UsersDataFolder() : folder);
    // Lets go of the old lock first. The lock belongs to the open descriptor, so opening the same
    // folder again would otherwise collide with this very process.
    sFolder.reset();
    try {
        fs::create_directories(path);
        if (access(path.c_str(), W_OK) != 0) ThrowFileError("write to", path);
        // Has to be asked before TakeLock, which puts the lock file into the folder.
        const bool wasEmpty = fs::is_empty(path);
        auto lock = TakeLock(path);
        // If the identifier cannot be loaded, `sFolder` stays empty and the local lock is
        // released.
        sFolder = OpenFolder{path, LoadOrMakeIdentifier(path, wasEmpty), std::move(lock)};
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used: {}.", path.string(), error.code().message()));
    }
}

const fs::path& DataFolder() {
    return Folder().Path;
}

const std::string& Identifier() {
    return Folder().Identifier;
}

}  // namespace Device
