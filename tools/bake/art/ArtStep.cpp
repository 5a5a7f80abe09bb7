/*
 * Groups the SVG files below Art by folder and adds one job per folder, which draws them in sorted
 * order and hands the sprites to WriteAtlas. Files that a drawing includes are also read through
 * JobFiles, so a change to them redoes the job.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bake/Baker.h"
#include "bake/Steps.h"
#include "bake/art/SvgSprites.h"

namespace Bake {
namespace {

constexpr int ART_VERSION = 3;
constexpr std::string_view ART_PREFIX = "Art/";

void BakeFolder(JobFiles& files, const std::string& folder, const std::vector<std::string>& paths) {
    // Art/Logo.svg gives the folder Art, which lacks the slash, so its job fails while others go
    // on.
    if (!folder.starts_with(ART_PREFIX)) throw std::runtime_error(paths.front() + " belongs in a folder below Art");

    const SvgReader read = [&files](const std::string& path) { return files.Read(path); };
    std::vector<AtlasSprite> sprites;
    for (const std::string& path : paths) {
        try {
            std::ranges::move(DrawSvgSprites(read(path), WithoutExtension(path).substr(ART_PREFIX.size()), read),
                              std::back_inserter(sprites));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
    }
    WriteAtlas(files, folder.substr(ART_PREFIX.size()), sprites);
}

}  // namespace

void AddArtJobs(Baker& baker) {
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& path : baker.Claim("Art", ".svg")) folders[path.substr(0, path.rfind('/'))].push_back(path);

    for (const auto& [folder, paths] : folders) {
        // The paths are arguments because a newly added file is not among the last run's inputs;
        // the changed stamp is what reveals it.
        baker.Add({.Name = folder, .Version = ART_VERSION, .Arguments = paths, .Run = [folder, paths](JobFiles& files) {
                       BakeFolder(files, folder, paths);
                   }});
    }
}

}  // namespace Bake
