#include "bake/Baker.h"
#include "bake/Steps.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"

namespace Bake {
namespace {

constexpr int SOUND_VERSION = 1;

void AddJobs(Baker& baker, std::string_view folder, Signal (*render)(JobFiles&, const std::string&)) {
    for (const std::string& path : baker.Claim(folder, ".json")) {
        const auto run = [render, resource = WithoutExtension(path)](JobFiles& files) {
            files.Write(resource + Wave::ENDING, ToWaveFile(render(files, resource)));
        };
        baker.Add({.Name = path, .Version = SOUND_VERSION, .Run = run});
    }
}

}  // namespace

void AddSoundJobs(Baker& baker) {
    // These are ingredients of other sounds and of the music; the game never plays them by themselves.
    baker.Claim("Sounds/Shared", ".json");
    AddJobs(baker, "Music", RenderScore);
    AddJobs(baker, "Sounds", RenderRecipe);
}

}  // namespace Bake
