#pragma once

#include "foundation/framework/ISaveData.h"
#include "foundation/framework/SaveFile.h"
#include "foundation/framework/Singleton.h"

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
    void Load(bool mandatory, bool optional);

private:
    using SaveGameDictionary = OrderedMap<std::string, ISaveData*>;

    struct Category {
        SaveFile File;
        SaveGameDictionary Objects;

        void Save(bool hasBackup);
        void Load();
    };

    Category mMandatory{SaveFile(MANDATORY_SAVE_NAME)};
    Category mOptional{SaveFile(OPTIONAL_SAVE_NAME)};
};

}  // namespace Tessaro

using Tessaro::SaveGameManager;
