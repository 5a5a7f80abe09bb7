#include <cstdio>
#include <functional>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Game.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace {

constexpr int BAD_USAGE = 2;

glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int LARGEST = 16384;
    glm::ivec2 size;
    char rest = 0;
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!isWellFormed || glm::clamp(size, 1, LARGEST) != size) {
        throw CLI::ValidationError("--window", "\"" + text + "\" is not a size such as 1280x720");
    }
    return size;
}

/// An empty name would quietly stand for what is had by leaving the option out.
std::function<std::string(const std::string&)> RefuseEmpty(std::string_view what) {
    return [message = fmt::format("the {}'s name is empty", what)](const std::string& name) {
        return name.empty() ? message : "";
    };
}

/// What can be refused is refused before anything is made on disk: the settings and the display come before the data
/// folder.
int Play(const std::filesystem::path& settingsFile, const GameOptions& gameOptions,
         const WindowOptions& windowOptions) {
    Random::Seed(std::random_device()());
    Settings::Load(settingsFile);
    // The game outlives the window, which so closes without waiting for the last save.
    std::optional<Game> game;
    Window window(windowOptions);
    game.emplace(gameOptions);
    Audio::Open(Audio::Output::Device);
    window.Run();
    return Application::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path settings;
    GameOptions game;
    WindowOptions window;

    CLI::App app("Brennovar, a fighting game for teams of three.", "brennovar");
    app.set_version_flag("--version", fmt::format("{} {}", Device::PRODUCT_NAME, Device::Version()));
    app.add_option("--data-dir", game.DataFolder, "Keep the save in this folder")
        ->type_name("DIR")
        ->check(RefuseEmpty("folder"));
    app.add_option("--settings", settings, "Lay this file over the default settings")
        ->type_name("FILE")
        ->check(RefuseEmpty("file"));
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { window.Size = ParseWindowSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.Fullscreen, "Fill the screen");

    try {
        app.parse(argc, argv);
        return Play(settings, game, window);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brennovar: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? BAD_USAGE : EXIT_FAILURE;
    }
}
