#pragma once

#include "fighters/BaseCharacter.h"

// What several states do alike.

/// The small shake that goes with a blow or a burst of power.
void JoltCamera();
/// The draw for whether a big moment is shown in slow motion.
bool RollSlowMotion();
void DramatiseInSlowMotion(float seconds, bool cutToCloseUp);

/// Creates the object of a `Projectile` or a `ParticleEffect` at its offset from the fighter, aimed along `direction`.
/// Null if the entry has no template.
Handle<SceneObject> SpawnFrom(const BaseCharacter& fighter, const Prefab& prefab, Vec3 offset, Vec2 direction);

/// Walks a list of entries that is in order of `timeCreate`, giving each to `create` once its time has passed.
template <class Entry, class Create>
void CreateDue(const std::vector<Entry>& entries, std::size_t& createdCount, float time, Create create) {
    while (createdCount < entries.size() && entries[createdCount].timeCreate < time) create(entries[createdCount++]);
}

/// Loads the templates of a list of entries ahead of their first use.
template <class Entry>
void PreloadAll(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) entry.prefab.Preload();
}
