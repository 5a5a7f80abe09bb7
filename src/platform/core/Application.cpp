/*
 * Runs a frame as a fixed order of calls into the platform's modules, and holds the flags for
 * pause, focus and quitting. The setters store the new value before they send a notice. Quit only
 * records a code, so the step that asks for it still runs on.
 */
#include "platform/Application.h"

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/ScenePicture.h"
#include "platform/scene/Lifecycle.h"
#include "platform/ui/Layout.h"

namespace {

bool sIsInFrame = false;
bool sIsPaused = false;
bool sHasFocus = true;
std::optional<int> sExitCode;

}  // namespace

void Application::Step() {
    // The destructor also clears the flag when a step throws, so IsInFrame() cannot stay true
    // afterwards.
    struct InFrame {
        InFrame() { sIsInFrame = true; }
        ~InFrame() { sIsInFrame = false; }
        InFrame(const InFrame&) = delete;
        InFrame& operator=(const InFrame&) = delete;
    } const inFrame;
    Time::BeginFrame();
    Scenes::RunOperations();
    Input::Dispatch();
    Lifecycle::RunStarts();
    Lifecycle::RunFrame();
    RoutineRun::ResumeDue();
    Tween::AdvanceAll();
    // What was made in this frame starts before its first picture, so that it is never seen half set up.
    Lifecycle::RunStarts();
    Lifecycle::RunAnimation();
    if (Time::Delta() > 0) Lifecycle::RunPhysicsStep();
    Lifecycle::RunLateFrame();
    Lifecycle::RunDestruction();
    Audio::Pump();
    Layout::ArrangeAll();
}

bool Application::IsInFrame() {
    return sIsInFrame;
}

void Application::Draw(DrawList& list) {
    DrawScenes(list);
}

bool Application::IsPaused() {
    return sIsPaused;
}

void Application::SetPaused(bool paused) {
    // Setting the value already held sends no notice.
    if (std::exchange(sIsPaused, paused) == paused) return;
    Audio::SetSuspended(paused);
    Lifecycle::NotifyPause(paused);
}

bool Application::HasFocus() {
    return sHasFocus;
}

void Application::SetFocus(bool focused) {
    if (std::exchange(sHasFocus, focused) != focused) Lifecycle::NotifyFocus(focused);
}

void Application::Quit(int exitCode) {
    // The highest code wins: after Quit(1), Quit(0) leaves 1. A negative code ends as 0.
    sExitCode = std::max(exitCode, ExitCode());
}

bool Application::IsQuitting() {
    return sExitCode.has_value();
}

int Application::ExitCode() {
    return sExitCode.value_or(0);
}

void Application::Shutdown() {
    // The notice goes out while the scenes are still loaded.
    Lifecycle::NotifyQuit();
    Scenes::UnloadAll();
}
