#pragma once

#include "foundation/framework/ISaveData.h"
#include "foundation/framework/SaveFile.h"
#include "foundation/framework/Singleton.h"
#include "platform/Event.h"

namespace Tessaro {

/// Keeps the records of the registered objects in the save file. It knows nothing of what is in them.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr auto MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr auto OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    /// The order of registration is the order in the file. `data` must outlast every later save and load.
    void RegisterMandatoryData(const std::string& name, ISaveData& data) { mMandatory.Objects[name] = &data; }
    /// Null for a key that is not registered.
    const ISaveData* Find(const std::string& name) const;

    /// Writes each chosen category in which something has changed. A failure is logged and leaves the objects dirty,
    /// so that the next save tries again.
    void Save(bool mandatory, bool optional, bool hasBackup);
    /// Throws `SaveFile::Unreadable` if a file is there but cannot be read; then no save writes over it.
    void Load(bool mandatory, bool optional);

    /// Raised with the reason, such as "No space left on device", by the first failed save after the start or after
    /// a save that worked.
    Event<const std::string&> EventOnSaveFailed;

private:
    using SaveGameDictionary = OrderedMap<std::string, ISaveData*>;

    struct Category {
        SaveFile File;
        SaveGameDictionary Objects;

        /// False if nothing had changed. Throws when it fails.
        bool Save(bool hasBackup);
        void Load();
    };

    void Save(Category& category, bool hasBackup);

    Category mMandatory{SaveFile(MANDATORY_SAVE_NAME)};
    Category mOptional{SaveFile(OPTIONAL_SAVE_NAME)};
    bool mIsFailing = false;
};

}  // namespace Tessaro

using Tessaro::SaveGameManager;
