#pragma once

#include <string>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Scene.h"

inline void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Application::Step();
}

/// Runs the frames of that much unscaled time.
inline void StepSeconds(double seconds) {
    StepFrames(RoundToInt(seconds / Time::FIXED_STEP));
}

/// Instantiates a template that is given as text.
inline Handle<SceneObject> Spawn(const std::string& json, Handle<SceneObject> parent = nullptr) {
    static int count = 0;
    const std::string resource = "Test/Spawned" + std::to_string(++count);
    Assets::Override(resource, json);
    return Prefab(resource).Instantiate(parent);
}
