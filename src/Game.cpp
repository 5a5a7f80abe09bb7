/*
 * Opens the data folder before anything else, attaches the services only once the main scene is
 * loaded, and shuts the application down on destruction.
 */
#include "Game.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Scene.h"
#include "platform/sdk/StandIns.h"

namespace {

constexpr int MAIN_SCENE = 0;

}  // namespace

Game::Game(const GameOptions& options) {
    Device::OpenDataFolder(options.DataFolder);
    mServices = std::make_unique<Sdk::StandIns>(options.IsReproducible);
    Scenes::Load(MAIN_SCENE);
    mServices->Attach();
}

Game::~Game() {
    Application::Shutdown();
}
