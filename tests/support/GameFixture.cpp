/*
 * Runs the whole game for a test and plays it from outside, through fingers, keys and the clock.
 * Boot leads to the main menu; after that a test looks objects up by path, taps them and reads
 * back what the services were sent. Waiting is done by stepping frames until a condition holds, so
 * time passes only as frames run. The input helpers first wait until the new press can no longer
 * be taken for a repeat of the last one.
 */
#include "support/GameFixture.h"

#include "foundation/data/GlobalInfo.h"
#include "platform/Input.h"
#include "playtest/ReturningPlayer.h"

namespace {

constexpr int FRAMES_FOR_AN_ANSWER = 4;

Handle<SceneObject> FindBelow(SceneObject& top, std::string_view path) {
    Handle<SceneObject> found;
    top.ForEachInTree([&](SceneObject& object) {
        // The path is tried from every object in the tree, which is why it may begin at any depth.
        // Inactive matches are passed over, and of several active ones the last visited wins.
        const Handle<SceneObject> match = object.Find(path);
        if (match && match->IsActiveInScene()) found = match;
    });
    return found;
}

}  // namespace

GameFixture::GameFixture() {
    Log::SetThreshold(Log::Level::Warning);
    // Clock and seed are set before the game is made, so that it starts from the same state in
    // each test.
    Clock::Set(START);
    Random::Seed(1);
}

void GameFixture::Launch() {
    // Does nothing the second time, so a test may launch, set up the services and then call Boot.
    // Changes to mOptions count only before the first call.
    if (!mGame) mGame.emplace(mOptions);
}

void GameFixture::Boot(std::string_view progress) {
    Launch();
    // Launch has run no frame yet, so the record is in place before the first one.
    WriteReturningPlayer(progress);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain)); }));
    StepFrames();
    DeclineSuggestedPack();
}

bool GameFixture::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The deadline is in unscaled time, so the wait also ends while the game is paused. A
    // condition that already holds costs no frame. It is called once more for the result, so it
    // must bear being repeated.
    const double deadline = Time::UnscaledNow() + seconds;
    while (!condition() && Time::UnscaledNow() < deadline) StepFrames();
    return condition();
}

std::string GameFixture::TopScreen() {
    const Handle<BaseUIMenu> menu = CanvasManager::GetCurrentMenu();
    return menu ? menu->UIIdentifier : "";
}

Handle<SceneObject> GameFixture::Find(std::string_view path) {
    // The services' canvas comes first, so an open clip or dialog there wins over the same path on
    // the menu.
    if (const auto found = FindBelow(Scenes::FindFirst<Sdk::ServiceCanvas>()->Object(), path)) return found;
    const Handle<BaseUIMenu> menu = CanvasManager::GetCurrentMenu();
    return menu ? FindBelow(menu->Object(), path) : nullptr;
}

void GameFixture::Tap(std::string_view path) {
    StepFrames();
    const Handle<SceneObject> object = Find(path);
    ASSERT_TRUE(object) << "there is no " << path << " on " << TopScreen();
    const Vec2 point = object->WorldRect().Centre();
    // Sooner, a tap would count as the second click of a double click.
    ASSERT_TRUE(StepUntil([&] { return !Input::IsInBurst(point); }, 1));
    Input::FingerDown(0, point);
    Input::FingerUp(0, point);
    StepFrames(FRAMES_FOR_AN_ANSWER);
}

void GameFixture::PressBack() {
    // Sooner, the key would answer what its last press has opened or uncovered.
    ASSERT_TRUE(StepUntil([] { return !Input::IsInBurst(Input::BACK_KEY); }, 1));
    Input::KeyDown(std::string(Input::BACK_KEY));
    Input::KeyUp(std::string(Input::BACK_KEY));
    StepSeconds(0.2);
}

void GameFixture::PressKey(std::string_view key) {
    ASSERT_TRUE(StepUntil([&] { return !Input::IsInBurst(key); }, 1));
    Input::KeyDown(std::string(key));
    // The key stays down for a whole frame here, whereas PressBack lets go before any frame runs.
    StepFrames();
    Input::KeyUp(std::string(key));
    StepFrames(FRAMES_FOR_AN_ANSWER);
}

void GameFixture::WatchVideo() {
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("RewardedClip/Collect")); }));
    Tap("RewardedClip/Collect");
}

void GameFixture::StayAway(double seconds) {
    Application::SetPaused(true);
    // No frame runs in between, so the game meets the whole absence at once when it resumes.
    Clock::Advance(seconds);
    Application::SetPaused(false);
}

std::vector<std::string> GameFixture::Events(std::string_view service) const {
    std::vector<std::string> events;
    for (const std::string& line : Utility::Split(mFolder.Read(Sdk::EventLog::FILE_NAME), '\n')) {
        // A line break at the end of the log leaves an empty piece, which is no JSON.
        if (line.empty()) continue;
        Json entry = Json::Parse(line);
        if (entry.At("service").AsString() != service) continue;
        std::erase_if(entry["values"].AsObject(), [](const auto& value) { return value.first == "appsflyer_id"; });
        events.push_back(entry.At("event").AsString() + entry.At("values").Dump());
    }
    return events;
}
