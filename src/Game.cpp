#include "Game.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Scene.h"
#include "platform/Settings.h"

namespace {

constexpr int MAIN_SCENE = 0;

}  // namespace

Game::Game(const GameOptions& options) {
    Settings::Load(options.SettingsFile);
    Device::OpenDataFolder(options.DataFolder);
    Scenes::Load(MAIN_SCENE);
}

Game::~Game() {
    Application::Shutdown();
}
