#include "platform/Application.h"

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/ScenePicture.h"
#include "platform/scene/Lifecycle.h"
#include "platform/ui/Layout.h"

namespace {

bool sIsPaused = false;
bool sHasFocus = true;
bool sIsQuitting = false;

}  // namespace

void Application::Step() {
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
    Layout::ArrangeAll();
}

void Application::Draw(DrawList& list) {
    DrawScenes(list);
}

bool Application::IsPaused() {
    return sIsPaused;
}

void Application::SetPaused(bool paused) {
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

void Application::Quit() {
    sIsQuitting = true;
}

bool Application::IsQuitting() {
    return sIsQuitting;
}

void Application::Shutdown() {
    Lifecycle::NotifyQuit();
    Scenes::UnloadAll();
}
