/*
 * Drives the game frame by frame: `Step` starts it if need be, advances it, and throws once the
 * log listener has noted a fault. Whatever waits for a condition goes through `WaitUntil`, which
 * steps between one look and the next. A tap by selector goes through `Reach`, which finds a point
 * that is at rest and uncovered, and then to finger events at that point. Pictures are composed
 * apart from the steps, at a window size that is set for them and put back afterwards.
 */
#include "playtest/Pilot.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "playtest/ReturningPlayer.h"

namespace {

constexpr int FRAMES_UNTIL_SUGGESTION = 2;
constexpr std::int64_t TAP_FINGER = 0;
constexpr int TAP_FRAMES = 2;
constexpr int SETTLING_FRAMES = 3;

// Overwrites `last` with each match, so the latest one stays. For "MainMenu/StartButton", a child
// named "MainMenu" is searched for "StartButton" at any depth, and then for the whole selector
// again, as another "MainMenu" may lie below it. An inactive child is skipped with all that it
// holds.
void FindLast(SceneObject& from, std::string_view selector, Handle<SceneObject>& last) {
    const auto slash = selector.find('/');
    for (SceneObject& child : from.Children()) {
        if (!child.IsActiveInScene()) continue;
        if (child.Name == selector.substr(0, slash)) {
            if (slash == selector.npos) last = &child;
            if (slash != selector.npos) FindLast(child, selector.substr(slash + 1), last);
        }
        FindLast(child, selector, last);
    }
}

}  // namespace

Pilot::Pilot(PilotOptions options)
    : mOptions(std::move(options)), mFaultListener([this](Log::Level level, std::string_view text) {
          // Only notes the fault, for `ThrowIfFaulted` to throw later from the pilot's own code.
          // The first one is kept, as later ones may merely follow from it.
          if (level == Log::Level::Fault && !mFault) mFault = text;
      }) {
    Random::Seed(mOptions.Seed);
    Clock::Set(mOptions.Start);
    Device::SetLinkOpener([](const std::string& link) { Log::Info("Would open {}", link); });
}

Pilot::~Pilot() {
    // The game goes while its scenes still stand. On an empty stage there is no game to reset, but
    // there may be objects to unload.
    mGame.reset();
    Scenes::UnloadAll();
}

void Pilot::Boot() {
    if (!mGame && !mIsEmptyStage) mGame.emplace(GameOptions{.DataFolder = mOptions.DataFolder, .IsReproducible = true});
}

Sdk::StandIns& Pilot::Services() {
    Boot();
    return mGame.value().Services();
}

void Pilot::Finish() {
    // Quitting comes first, so that a fault on the way out fails the run as well.
    mGame.reset();
    ThrowIfFaulted();
}

void Pilot::ThrowIfFaulted() {
    if (mFault) throw PlaytestFailure("exception in the game: " + *mFault);
}

void Pilot::Step(int frames) {
    Boot();
    for (int i = 0; i < frames; ++i) {
        Application::Step();
        if (mOptions.DrawsEachFrame) DrawUnseen();
        ThrowIfFaulted();
        mFramesAtHome = CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain) ? mFramesAtHome + 1 : 0;
        // The test is for equality, so offers are declined once in each stay on the home screen:
        // the count runs on past 2, and starts again from 0 after a frame without that screen.
        if (mFramesAtHome == FRAMES_UNTIL_SUGGESTION && !mHeedsOffers) DeclineSuggestedPack();
    }
}

void Pilot::Wait(double seconds) {
    Step(RoundToInt(seconds / Time::FIXED_STEP));
}

void Pilot::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    Boot();
    // The condition is looked at before the first step, so one that already holds costs no frame.
    for (const double deadline = Time::UnscaledNow() + seconds; !condition(); Step()) {
        if (Time::UnscaledNow() > deadline) throw PlaytestFailure(fmt::format("waited {} s for {}", seconds, what));
    }
}

Handle<SceneObject> Pilot::Find(std::string_view selector) {
    Boot();
    Handle<SceneObject> last;
    for (SceneObject* root : Scenes::Roots()) FindLast(*root, selector, last);
    return last;
}

Handle<SceneObject> Pilot::WaitFor(std::string_view selector, double seconds) {
    WaitUntil([&] { return !!Find(selector); }, fmt::format("\"{}\" to appear", selector), seconds);
    return Find(selector);
}

bool Pilot::IsReachable(const SceneObject& object) {
    const Vec2 point = object.WorldRect().Centre();
    const Handle<SceneObject> hit = Canvas::HitTest(point);
    // The hit may be a part of the object, such as the label on a button. The middle must also lie
    // on the canvas, since an object can stand outside it.
    return hit && hit->IsWithin(object) && Rect{{0, 0}, Canvas::Size()}.Contains(point);
}

Vec2 Pilot::Reach(std::string_view selector) {
    WaitFor(selector);
    // The object's middle at the last look. It is empty at first, so `Reach` needs at least two
    // looks, a frame apart, to tell that the object has come to rest.
    std::optional<Vec2> point;
    WaitUntil(
        [&] {
            const Handle<SceneObject> object = Find(selector);
            if (!object) return false;
            const Handle<ScrollView> view = object->GetInParents<ScrollView>();
            if (view && !IsReachable(*object)) view->CentreOn(*object);
            // A player does not aim at a thing that is still sliding into place, nor taps again before seeing what the
            // last tap did.
            const std::optional<Vec2> before = std::exchange(point, object->WorldRect().Centre());
            return IsReachable(*object) && before && glm::distance(*before, *point) < 1 && !Input::IsInBurst(*point);
        },
        fmt::format("\"{}\" to come within a finger's reach", selector));
    return *point;
}

std::string Pilot::TextOf(SceneObject& object) {
    std::vector<std::string> texts;
    for (const Handle<Label>& label : object.GetAllInChildren<Label>()) texts.push_back(label->Text);
    return fmt::format("{}", fmt::join(texts, "\n"));
}

void Pilot::Tap(std::string_view selector) {
    TapAt(Reach(selector));
}

void Pilot::TapAt(Vec2 point) {
    WaitUntil([&] { return !Input::IsInBurst(point); }, "the last tap to have been seen");
    Input::FingerDown(TAP_FINGER, point);
    // The finger stays down for whole frames, so that the game sees the press before the release.
    // The steps after the release let it act on the tap before the caller goes on.
    Step(TAP_FRAMES);
    Input::FingerUp(TAP_FINGER, point);
    Step(TAP_FRAMES);
}

void Pilot::HoldKey(const std::string& key, double seconds) {
    WaitUntil([&] { return !Input::IsInBurst(key); }, "the last press of the key to have been seen");
    Input::KeyDown(key);
    Wait(seconds);
    Input::KeyUp(key);
    Step(TAP_FRAMES);
}

void Pilot::Resize(glm::ivec2 pixels) {
    Screen::FitToWindow(pixels);
    Step(SETTLING_FRAMES);
}

void Pilot::DrawUnseen() {
    if (!mWindow) mWindow.emplace(WindowOptions{.Offscreen = true});
    mWindow->Present();
    mWindow->AwaitPicture();
}

Picture Pilot::Capture(float scale) {
    const Vec2 size = Screen::Size();
    Screen::FitToWindow(size * scale);
    Picture picture;
    if (mOptions.PictureFolder.empty()) {
        // Composing still runs the game's drawing code, so a fault in there is caught even when no
        // pictures are wanted.
        DrawList list;
        Application::Draw(list);
    } else {
        if (!mWindow) mWindow.emplace(WindowOptions{.Offscreen = true});
        picture = mWindow->Capture();
    }
    // The size is put back before the check for faults, which may throw.
    Screen::FitToWindow(size);
    ThrowIfFaulted();
    return picture;
}

void Pilot::Save(const Picture& picture, const std::string& name) const {
    if (mOptions.PictureFolder.empty()) return;
    const std::filesystem::path file = mOptions.PictureFolder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
}

void Pilot::SaveShapes(const std::string& name) {
    const std::pair<const char*, glm::ivec2> shapes[] = {
        {"4x3", {960, 720}}, {"21x9", {1680, 720}}, {"16x9", {1280, 720}}};
    for (const auto& [suffix, size] : shapes) {
        Resize(size);
        Save(Capture(), name + "-" + suffix);
    }
}

void Pilot::SaveSheet(const std::vector<Picture>& pictures, int columns, const std::string& name) const {
    constexpr int GAP = 2;
    const int count = static_cast<int>(pictures.size());
    const glm::ivec2 pitch = pictures.at(0).Size + GAP;
    // Seven pictures in 3 columns need (7 + 3 - 1) / 3 = 3 rows, and the picture with index 4 goes
    // to column 1, row 1. `columns` must be above zero, and an empty list has already thrown at
    // `at(0)`.
    Picture sheet = Picture::Blank(pitch * glm::ivec2(std::min(count, columns), (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], pitch * glm::ivec2(i % columns, i / columns));
    Save(sheet, name);
}
