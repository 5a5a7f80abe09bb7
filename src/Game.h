#pragma once

#include <filesystem>
#include <memory>

namespace Sdk {
class StandIns;
}

struct GameOptions {
    /// The user's own data folder, if empty.
    std::filesystem::path DataFolder;
    /// The outside services answer in the same frame in every run, and leave the desktop alone.
    bool IsReproducible = false;
};

/// The whole game, short of a window: its data folder, outside services and main scene, on the settings loaded before
/// it. Whoever holds it runs the frames. A process has one, once.
class Game {
public:
    /// Throws a message for the player if the game cannot start.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Quits in good order, which saves.
    ~Game();

    Sdk::StandIns& Services() const { return *mServices; }

private:
    std::unique_ptr<Sdk::StandIns> mServices;
};
