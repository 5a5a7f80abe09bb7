#pragma once

#include <string>

#include "platform/Reflection.h"

/// A baked sound, or none. Assets write it as a resource path such as "Sounds/UI/Click". Its samples are loaded when it
/// is preloaded or first played, and are shared by all clips of that path.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws an `AssetError` if there is no such sound.
    explicit AudioClip(std::string resource);

    explicit operator bool() const { return !mResource.empty(); }
    const std::string& Resource() const { return mResource; }
    double Seconds() const { return mSeconds; }

    void Preload() const;

private:
    std::string mResource;
    double mSeconds = 0;
};

void ReadJson(const Json& json, AudioClip& clip, JsonReader& reader);
