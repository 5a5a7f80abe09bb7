#pragma once

#include "fighters/CharacterInfo.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/ConfigFighter.h"
#include "platform/Assets.h"
#include "platform/Skeleton.h"
#include "support/GameFixture.h"

/// The booted game, for tests that look over the shipped assets.
class AuthoredContent : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    static const std::vector<ConfigFighterRecord>& Roster() { return ConfigDataManager::configFighter->records; }

    static std::string LevelPath(const std::string& name) { return fmt::format(GameConfig::FIGHTER_CONFIG_PATH, name); }

    /// Visits every power level of every fighter. A failure names the level.
    static void ForEachLevel(const std::function<void(const CharacterInfo&)>& visit) {
        for (const ConfigFighterRecord& fighter : Roster()) {
            for (const std::string& name : fighter.GetLevelData()) {
                SCOPED_TRACE(name);
                visit(*Assets::Load<CharacterInfo>(LevelPath(name)));
            }
        }
    }

    static const SkeletonData& SkeletonOf(const CharacterInfo& level) {
        return Prefab(level.animatorController).Root().Get<SkeletonAnimation>()->Data();
    }
};

/// Visits an object and everything below it, parents first.
inline void ForEachObject(const SceneObject& root, const std::function<void(const SceneObject&)>& visit) {
    visit(root);
    for (const SceneObject& child : root.Children()) ForEachObject(child, visit);
}

/// Calls `visit` for each `T` in a value: the value itself, or one among its described fields and elements.
template <class T, class Value>
void ForEachWithin([[maybe_unused]] const Value& value, [[maybe_unused]] const std::function<void(const T&)>& visit) {
    if constexpr (std::same_as<Value, T>) {
        visit(value);
    } else if constexpr (Described<Value>) {
        ForEachField<Value>([&](const char*, auto field) { ForEachWithin<T>(value.*field, visit); });
    } else if constexpr (std::ranges::range<Value>) {
        for (const auto& element : value) ForEachWithin<T>(element, visit);
    }
}
