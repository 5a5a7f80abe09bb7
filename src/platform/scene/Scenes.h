#pragma once

#include <span>

#include "platform/scene/SceneObject.h"

/// The open scenes. A scene is known by its build index: its place in the asset "Scenes/Index". Until one is loaded
/// there is an empty scene to hold new objects.
namespace Scenes {

/// A load or an unload that is under way.
class Operation {
public:
    explicit Operation(std::int64_t ticket) : mTicket(ticket) {}
    bool IsDone() const;

private:
    std::int64_t mTicket;
};

/// Opens a scene beside the others, at once. The first that is loaded becomes the active one.
void Load(int buildIndex);
/// Opens a scene beside the others when the next frame begins, at any time scale.
Operation LoadAsync(int buildIndex);
/// Destroys a scene with all its objects when the next frame begins. If it was active, the first open scene is. Then
/// every template that has been read is let go, with the sounds that are not playing, and the heap gives back the
/// memory that is free.
Operation UnloadAsync(int buildIndex);
bool IsLoaded(int buildIndex);
/// Chooses the scene that new objects join.
void SetActive(int buildIndex);

/// The unseen objects that own each open scene's top-level objects.
std::span<SceneObject* const> Roots();
SceneObject& ActiveRoot();

/// The first `T` on an active object of any open scene, or null.
template <class T>
Handle<T> FindFirst() {
    for (const SceneObject* root : Roots()) {
        if (const Handle<T> found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
}

/// The first active object with that tag, or null.
Handle<SceneObject> FindWithTag(std::string_view tag);

/// The frame loop's.
void RunOperations();
void UnloadAll();

}  // namespace Scenes
