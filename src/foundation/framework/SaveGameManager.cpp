/*
 * Moves records between registered objects and two save files, one for each category. A category
 * is written whole as soon as one of its objects is dirty. On loading, the objects check the texts
 * of a file before any of them takes its own.
 */
#include "foundation/framework/SaveGameManager.h"

namespace Tessaro {
namespace {

std::string TextOf(const LoadGameDictionary& records, const std::string& key) {
    const std::string* text = records.Find(key);
    return text ? *text : "";
}

}  // namespace

const ISaveData* SaveGameManager::Find(const std::string& name) const {
    ISaveData* const* object = mMandatory.Objects.Find(name);
    return object ? *object : nullptr;
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) Save(mMandatory, hasBackup);
    if (optional) Save(mOptional, hasBackup);
}

void SaveGameManager::Save(Category& category, bool hasBackup) {
    try {
        // False means that nothing was written, which does not show that saving works again, so
        // the flag stays.
        if (category.Save(hasBackup)) mIsFailing = false;
    } catch (const std::system_error& error) {
        Log::Error("[SaveGameManager] Cannot save: {}", error.what());
        if (!std::exchange(mIsFailing, true)) EventOnSaveFailed.Raise(error.code().message());
    }
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) mMandatory.Load();
    if (optional) mOptional.Load();
}

bool SaveGameManager::Category::Save(bool hasBackup) {
    if (std::ranges::none_of(Objects, [](const auto& entry) { return entry.second->DataChanged; })) return false;

    LoadGameDictionary records;
    for (const auto& [key, object] : Objects) records[key] = object->GetData().Dump();
    File.Write(records, hasBackup);
    // The flags are cleared only once the write has returned. If it throws, all objects keep
    // theirs.
    for (const auto& [key, object] : Objects) object->DataChanged = false;
    return true;
}

void SaveGameManager::Category::Load() {
    if (Objects.empty()) return;

    std::vector<std::string> keys;
    for (const auto& [key, object] : Objects) keys.push_back(key);
    // A `std::runtime_error` thrown by `CheckData` makes `Read` treat that file as damaged and
    // turn to the other.
    const LoadGameDictionary records = File.Read(keys, [this](const LoadGameDictionary& read) {
        for (const auto& [key, object] : Objects) object->CheckData(TextOf(read, key));
    });
    for (const auto& [key, object] : Objects) object->SetData(TextOf(records, key));
}

}  // namespace Tessaro
