/*
 * Keeps the open scenes and which of them is active. Load opens a scene at once, while LoadAsync
 * and UnloadAsync queue their work and return a ticket, which is done once RunOperations has
 * counted that far. All of this shares one State without a lock, so it belongs to one thread.
 */
#include "platform/scene/Scenes.h"

#include <deque>

#include <malloc.h>

#include "platform/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TemplateBuilder.h"

namespace Scenes {
namespace {

constexpr int SCRATCH_SCENE = -1;

struct Scene {
    int BuildIndex;
    std::unique_ptr<SceneObject> Root;
};

// Roots repeats the pointers that Open owns, in the same order, so that a span of them can be
// given out. Both lists must change together.
struct State {
    std::vector<Scene> Open;
    std::vector<SceneObject*> Roots;
    Handle<SceneObject> Active;
    std::deque<std::function<void()>> Pending;
    std::int64_t Requested = 0;
    std::int64_t Finished = 0;
};

State& GetState() {
    static Immortal<State> state;
    return *state;
}

SceneObject* FindRoot(int buildIndex) {
    const auto& open = GetState().Open;
    const auto found = std::ranges::find(open, buildIndex, &Scene::BuildIndex);
    return found == open.end() ? nullptr : found->Root.get();
}

void Open(int buildIndex, std::unique_ptr<SceneObject> objects) {
    State& state = GetState();
    SceneObject& root = *state.Open.emplace_back(buildIndex, std::move(objects)).Root;
    // The scene is listed, and made active if it should be, before Lifecycle::Open, so that code
    // run from there already finds it.
    state.Roots.push_back(&root);
    if (!state.Active || state.Active == FindRoot(SCRATCH_SCENE)) state.Active = &root;
    Lifecycle::Open(root);
}

void Close(SceneObject* root) {
    if (!root) return;
    Lifecycle::Retire(*root);
    std::erase(GetState().Roots, root);
    // This destroys the root, so it comes after every other use of the pointer.
    std::erase_if(GetState().Open, [root](const Scene& scene) { return scene.Root.get() == root; });
}

Operation Request(std::function<void()> work) {
    GetState().Pending.push_back(std::move(work));
    return Operation(++GetState().Requested);
}

}  // namespace

bool Operation::IsDone() const {
    return GetState().Finished >= mTicket;
}

void Load(int buildIndex) {
    if (IsLoaded(buildIndex)) throw std::logic_error("scene " + std::to_string(buildIndex) + " is open already");
    const Prefab scene = Assets::Load<std::vector<Prefab>>("Scenes/Index")->at(buildIndex);
    Open(buildIndex, TemplateBuilder::Copy(scene.Root()));
}

Operation LoadAsync(int buildIndex) {
    return Request([buildIndex] { Load(buildIndex); });
}

Operation UnloadAsync(int buildIndex) {
    return Request([buildIndex] {
        Close(FindRoot(buildIndex));
        // What the scene needed is read again by the next that needs it, so that memory does not fill with every
        // fighter and sound ever met.
        Prefab::ForgetAll();
        Mixer::Current().ReleaseIdle();
        // The heap keeps what was freed for the next allocations, and a battle frees much in scattered pieces.
        malloc_trim(0);
    });
}

bool IsLoaded(int buildIndex) {
    return FindRoot(buildIndex) != nullptr;
}

void SetActive(int buildIndex) {
    if (!IsLoaded(buildIndex)) throw std::logic_error("scene " + std::to_string(buildIndex) + " is not open");
    GetState().Active = FindRoot(buildIndex);
}

std::span<SceneObject* const> Roots() {
    return GetState().Roots;
}

SceneObject& ActiveRoot() {
    State& state = GetState();
    // The scratch scene is made only when a root is needed and none is open. If it is still active
    // when another scene opens, that one takes over.
    if (state.Roots.empty()) Open(SCRATCH_SCENE, std::make_unique<SceneObject>("Scratch"));
    if (!state.Active) state.Active = state.Roots.front();
    return *state.Active;
}

Handle<SceneObject> FindWithTag(std::string_view tag) {
    Handle<SceneObject> found;
    for (SceneObject* root : Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (!found && object.IsActiveInScene() && object.Tag == tag) found = &object;
        });
    }
    return found;
}

void RunOperations() {
    State& state = GetState();
    // The end is fixed first, so work that queues more does not prolong this call. With Finished
    // at 3 and Requested at 5, tickets 4 and 5 run, and a ticket 6 requested meanwhile waits for
    // the next call.
    for (const std::int64_t last = state.Requested; state.Finished < last; ++state.Finished) {
        const auto work = std::move(state.Pending.front());
        state.Pending.pop_front();
        Guarded(typeid(Operation), work);
    }
}

// Close shrinks the list, so Roots() is asked again on each turn instead of keeping a span.
void UnloadAll() {
    while (!Roots().empty()) Close(Roots().back());
}

}  // namespace Scenes
