/*
 * Ties a resource path to its baked file, whose length follows from the file's size without
 * reading a sample.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Wave.h"

AudioClip::AudioClip(std::string resource) : mResource(std::move(resource)) {
    const std::string file = mResource + Wave::ENDING;
    if (!Assets::Exists(file, "")) throw AssetError(file, "there is no such sound");
    mSeconds = Wave::SecondsOf(std::filesystem::file_size(Assets::Root() / file));
}

void AudioClip::Preload() const {
    if (*this) Mixer::Current().Load(mResource);
}

void ReadJson(const Json& json, AudioClip& clip, JsonReader& reader) {
    clip = json.IsNull() ? AudioClip() : AudioClip(json.AsString());
    // Holds its own copy, as `clip` may be gone when this runs. An empty clip preloads nothing.
    reader.Preloads.push_back([clip] { clip.Preload(); });
}
