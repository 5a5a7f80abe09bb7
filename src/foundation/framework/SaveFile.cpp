/*
 * Reads and writes a save file and its backup, both holding scrambled JSON. A read picks which of
 * the two to use and remembers trouble for later: a file it could not open in `mUnreadable`,
 * unsound ones in `mDamaged`. A write refuses while the first is set and moves the others away
 * before it writes. New content goes to a temporary name and reaches its place by renaming.
 */
#include "foundation/framework/SaveFile.h"

#include "foundation/framework/Utility.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Reflection.h"

namespace fs = std::filesystem;

namespace Tessaro {
namespace {

struct Contents {
    std::optional<LoadGameDictionary> Records;
    bool IsDamaged = false;
};

Contents ReadContents(const fs::path& path, const SaveFile::Check& check) {
    std::string bytes;
    // Reading has a `try` of its own because `std::system_error` derives from
    // `std::runtime_error`: the second handler alone would count a refused read as damage.
    try {
        if (!Files::Get().Exists(path)) return {};
        bytes = Files::Get().Read(path);
    } catch (const std::system_error& error) {
        throw SaveFile::Unreadable(path, error.code());
    }
    // Only what was read can be damaged: a file that the system would not hand over may be sound.
    try {
        auto records = ParseRecord<LoadGameDictionary>(SaveFile::Scramble(std::move(bytes), Utility::GetUDID()));
        check(records);
        return {.Records = std::move(records)};
    } catch (const std::runtime_error& error) {
        Log::Error("[SaveGameManager] {} is damaged: {}", path.string(), error.what());
        return {.IsDamaged = true};
    }
}

fs::path UnusedNameFor(const fs::path& damaged) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", damaged.string(), number);
        if (!Files::Get().Exists(name)) return name;
    }
}

}  // namespace

LoadGameDictionary SaveFile::Read(const std::vector<std::string>& keys, const Check& check) {
    mUnreadable.reset();
    const auto read = [&](const fs::path& path) {
        try {
            return ReadContents(path, check);
        } catch (const Unreadable& error) {
            Log::Error("[SaveGameManager] {}", error.what());
            mUnreadable = error;
            throw;
        }
    };
    Contents file = read(Path());
    const auto isMissing = [&](const std::string& key) { return !file.Records || !file.Records->Find(key); };
    // The backup is opened only if the file lacks an expected key, so an unreadable backup does
    // not disturb a complete file.
    const Contents backup = std::ranges::any_of(keys, isMissing) ? read(BackupPath()) : Contents();

    // No save drops a record, so a file that lacks one of its own backup's has had that key garbled.
    const auto isLost = [&](const std::string& key) { return isMissing(key) && backup.Records->Find(key); };
    // If the file holds only A while the backup holds A and B, B is lost and the whole file is
    // given up. If neither holds B, it counts as new and the file stands. `isLost` dereferences
    // the backup's records, so they are tested first.
    if (file.Records && backup.Records && std::ranges::any_of(keys, isLost)) {
        Log::Error("[SaveGameManager] {} has lost a record", Path().string());
        file = {.IsDamaged = true};
    }

    // The list changes only after both reads have come through. A throw above leaves it as it was.
    mDamaged.clear();
    if (file.IsDamaged) mDamaged.push_back(Path());
    if (backup.IsDamaged) mDamaged.push_back(BackupPath());
    try {
        SetDamagedAside();
    } catch (const std::system_error& error) {
        // The records are at hand, so this does not fail the read. The path stays in `mDamaged`,
        // and the next write tries again.
        Log::Error("[SaveGameManager] Cannot set a damaged file aside: {}", error.what());
    }
    return file.Records.value_or(backup.Records.value_or(LoadGameDictionary()));
}

void SaveFile::Write(const LoadGameDictionary& records, bool hasBackup) {
    // Whatever the player has been doing since, the file that could not be read holds their progress.
    if (mUnreadable) throw *mUnreadable;
    SetDamagedAside();
    Files& files = Files::Get();
    const fs::path temporary = Path().concat(".tmp");
    files.Write(temporary, Scramble(ToJson(records).Dump(), Utility::GetUDID()));
    // If the program stops between the two renames, the file is absent, and the next read finds
    // the older state in the backup.
    if (hasBackup && files.Exists(Path())) files.Rename(Path(), BackupPath());
    files.Rename(temporary, Path());
}

std::string SaveFile::Scramble(std::string bytes, std::string_view key) {
    // The remainder below would divide by zero for an empty key.
    if (key.empty()) return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

fs::path SaveFile::Path() const {
    return Utility::GetSavePath() + mName;
}

fs::path SaveFile::BackupPath() const {
    return Utility::GetSavePath() + "_" + mName;
}

void SaveFile::SetDamagedAside() {
    // An entry is dropped only after its rename, so one that throws is still listed for the next
    // attempt.
    for (; !mDamaged.empty(); mDamaged.pop_back()) {
        const fs::path& damaged = mDamaged.back();
        if (Files::Get().Exists(damaged)) Files::Get().Rename(damaged, UnusedNameFor(damaged));
    }
}

}  // namespace Tessaro
