#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Tessaro {

/// From a record's key to its JSON text.
using LoadGameDictionary = OrderedMap<std::string, std::string>;

/// One save file with its backup. Whichever file operation fails, and wherever the program is stopped, the two hold
/// the last state that was written or the one before it.
class SaveFile {
public:
    /// Throws if the records are not sound.
    using Check = std::function<void(const LoadGameDictionary&)>;

    /// A file that is there but cannot be read, which is not the same as damaged: it may well be sound.
    struct Unreadable : std::system_error {
        Unreadable(std::filesystem::path path, std::error_code reason)
            : std::system_error(reason, "cannot read " + path.string()), Path(std::move(path)) {}

        std::filesystem::path Path;
    };

    explicit SaveFile(std::string name) : mName(std::move(name)) {}

    /// The file's records, else the backup's, else none. A file that is not sound is set aside as
    /// "<name>.damaged-<n>". `keys` are those that the caller expects. Throws `Unreadable` if a file that it needs
    /// cannot be read; then it has set nothing aside, and nothing is written over that file.
    LoadGameDictionary Read(const std::vector<std::string>& keys, const Check& check);
    /// Throws when it fails.
    void Write(const LoadGameDictionary& records, bool hasBackup);

    /// XORs the bytes with the repeated key, which scrambles and unscrambles. An empty key changes nothing.
    static std::string Scramble(std::string bytes, std::string_view key);

private:
    std::filesystem::path Path() const;
    std::filesystem::path BackupPath() const;
    void SetDamagedAside();

    std::string mName;
    /// Set while the last read failed so. Nothing is written then.
    std::optional<Unreadable> mUnreadable;
    /// Files that are still to be moved out of harm's way. Nothing is written until they are.
    std::vector<std::filesystem::path> mDamaged;
};

}  // namespace Tessaro
