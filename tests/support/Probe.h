#pragma once

#include <gmock/gmock.h>

#include "platform/Scene.h"

/// A component that notes each of its hooks as "Name.hook", and runs what a test has given it for that hook.
class Probe final : public Behaviour {
public:
    Handle<SceneObject> Friend;
    std::vector<Handle<Probe>> Others;
    /// Hooks that come every frame are noted only if this is set.
    bool NotesFrames = false;

    /// What has been noted since the last call, with spaces between.
    static std::string Take() { return fmt::format("{}", fmt::join(std::exchange(sNotes, {}), " ")); }
    static void Note(std::string text) { sNotes.push_back(std::move(text)); }
    /// By note, such as "A.wake".
    static inline std::map<std::string, std::function<void(Probe&)>> Actions;

    static Handle<Probe> Make(std::string name, Handle<SceneObject> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->Add<Probe>();
    }

private:
    void OnWake() override { Hear("wake"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnFrame() override { Hear("frame", NotesFrames); }
    void OnAnimate() override { Hear("animate", NotesFrames); }
    void OnPhysicsStep() override { Hear("physics", NotesFrames); }
    void OnLateFrame() override { Hear("late", NotesFrames); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }

    void Hear(const char* hook, bool isNoted = true) {
        const std::string note = Object().Name + "." + hook;
        if (isNoted) Note(note);
        if (Actions.contains(note)) Actions.at(note)(*this);
    }

    static inline std::vector<std::string> sNotes;
};
BOOST_DESCRIBE_STRUCT(Probe, (), (Friend, Others, NotesFrames))
