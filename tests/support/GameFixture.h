#pragma once

#include <gmock/gmock.h>

#include "Game.h"
#include "foundation/framework/CanvasManager.h"
#include "platform/sdk/StandIns.h"
#include "support/Frames.h"
#include "support/ScratchFolder.h"

/// The real game without a window, on a scratch data folder, with a set clock and seed. A test begins with `Boot`,
/// which starts the game of a returning player and waits for the main menu.
class GameFixture : public testing::Test {
protected:
    /// Monday the 4th of March 2030, at noon.
    static constexpr DateTime START = std::chrono::sys_days(std::chrono::year(2030) / 3 / 4) + std::chrono::hours(12);

    GameFixture();

    /// Makes the game, and runs no frame yet: the moment to set how the services answer.
    void Launch();
    /// `progress` is laid over the record of a player who is through both tutorials, such as R"({"SoftCurrency":
    /// 500})".
    void Boot(std::string_view progress = "{}");
    /// Closes the game in good order. It cannot be started again in the same process.
    void Quit() { mGame.reset(); }

    Sdk::StandIns& Services() { return mGame.value().Services(); }
    /// Steps until the condition holds; false if it has not after that much unscaled time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double seconds = 20);
    /// The identifier of the screen on top; "" if there is none.
    static std::string TopScreen();
    /// The active object at a path below the screen on top or the services' canvas, such as "Buttons/Yes". The path
    /// may begin at any depth. Null if there is none.
    static Handle<SceneObject> Find(std::string_view path);
    /// Touches that object's middle with a finger, once a player could tell it from the last tap, and lets the answers
    /// of the services arrive.
    static void Tap(std::string_view path);
    static void PressBack();
    /// Presses a key such as "Return" and lets it go, once a player could tell it from the last press of that key.
    static void PressKey(std::string_view key);
    /// Sits through the rewarded clip that is open, and closes it.
    static void WatchVideo();
    /// Minimises the game for that long.
    static void StayAway(double seconds);
    /// What a service ("app-events", "cloud" or "attribution") has been sent, each as `name{"key":value}`, without
    /// the attribution identifier.
    std::vector<std::string> Events(std::string_view service = "app-events") const;

    ScratchFolder mFolder;
    GameOptions mOptions{.DataFolder = mFolder.Path(), .IsReproducible = true};

private:
    std::optional<Game> mGame;
};
