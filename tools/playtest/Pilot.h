#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "Game.h"
#include "platform/Scene.h"
#include "platform/Window.h"

/// An expectation that was not met.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PilotOptions {
    std::uint64_t Seed = 1;
    /// Noon of a fixed day, unless set.
    DateTime Start = std::chrono::sys_days(std::chrono::year(2030) / 3 / 4) + std::chrono::hours(12);
    std::filesystem::path DataFolder;
    /// Where pictures go. Without one they are composed, but never turned into pixels.
    std::filesystem::path PictureFolder;
    /// Draws every frame, unseen, as a window would: for figures that need the graphics driver at work.
    bool DrawsEachFrame = false;
};

/// Plays the real game without a player: unthrottled, on a set clock and seed, and through the same fingers and keys.
/// A fault in the game fails the step in which it happens.
///
/// Objects are picked by a selector: names with slashes between them, each lying anywhere below the one before, such as
/// "MainMenu/StartButton". Only active objects count, and of several the one that is drawn last.
class Pilot {
public:
    static constexpr double PATIENCE = 20;

    explicit Pilot(PilotOptions options);
    ~Pilot();

    /// Starts the game, unless that has happened. Whatever needs the game does this by itself.
    void Boot();
    /// Leaves the game unstarted, for looking at objects on an empty stage.
    void UseEmptyStage() { mIsEmptyStage = true; }
    /// Leaves open the packs that the home screen suggests by itself, which are otherwise declined at once.
    void HeedOffers() { mHeedsOffers = true; }
    Sdk::StandIns& Services();
    /// Quits the game in good order.
    void Finish();
    bool HasFaulted() const { return mFault.has_value(); }

    void Step(int frames = 1);
    /// In unscaled time, as all waits here are.
    void Wait(double seconds);
    /// Fails, naming `what`, if the condition does not come true in time.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = PATIENCE);

    Handle<SceneObject> Find(std::string_view selector);
    Handle<SceneObject> WaitFor(std::string_view selector, double seconds = PATIENCE);
    /// Whether a finger on the middle of the object would land on it.
    static bool IsReachable(const SceneObject& object);
    /// Waits until a finger can reach the object, scrolling it into view if need be, and gives the point to touch.
    Vec2 Reach(std::string_view selector);
    /// The texts of the labels on and below an object, one a line.
    static std::string TextOf(SceneObject& object);

    void Tap(std::string_view selector);
    void TapAt(Vec2 point);
    void HoldKey(const std::string& key, double seconds);

    /// Changes the window's size, and lets the interface follow.
    void Resize(glm::ivec2 pixels);
    /// The picture as it stands, `scale` times as large as the window. Empty if no pictures are wanted.
    Picture Capture(float scale = 1);
    void Save(const Picture& picture, const std::string& name) const;
    /// Saves the screen at 4:3, 21:9 and 16:9, and leaves it at the last.
    void SaveShapes(const std::string& name);
    /// Lays pictures of one size out in rows, and saves them as one.
    void SaveSheet(const std::vector<Picture>& pictures, int columns, const std::string& name) const;

private:
    void ThrowIfFaulted();
    void DrawUnseen();

    PilotOptions mOptions;
    std::optional<std::string> mFault;
    Log::Listener mFaultListener;
    std::optional<Window> mWindow;
    std::optional<Game> mGame;
    bool mIsEmptyStage = false;
    bool mHeedsOffers = false;
    int mFramesAtHome = 0;
};
