#pragma once

#include <string>

#include "platform/Reflection.h"

namespace Tessaro {

/// An object with a record in the save file.
class ISaveData {
public:
    virtual Json GetData() const = 0;
    /// Is given the stored text, or "" when the file has none.
    virtual void SetData(const std::string& json) = 0;
    /// Throws if `SetData` could not read this text, and changes nothing. A file is checked whole before any of it is
    /// handed out, so that the game never runs on a mixture of two files.
    virtual void CheckData(const std::string& json) const = 0;
    virtual void RegisterSaveData() = 0;

    /// Set by the object when its record changes, and cleared by the store once the change is on the disk.
    bool DataChanged = false;

protected:
    ~ISaveData() = default;

    template <class Record>
    static Record RecordFrom(const std::string& json) {
        return json.empty() ? Record() : ParseRecord<Record>(json);
    }
};

}  // namespace Tessaro
