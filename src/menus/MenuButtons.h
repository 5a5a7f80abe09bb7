#pragma once

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/Utility.h"
#include "platform/Ui.h"

/// Makes a button play `sound` and then run `action`, for as long as `owner` lives.
inline void OnClick(Button& button, Entity* owner, MenuSoundIndex sound, Action action) {
    button.Clicked.Subscribe(owner, [sound, action = std::move(action)] {
        AudioManager::PlaySound(sound);
        action();
    });
}

/// A button that cannot be used turns grey with all that is on it. It needs the `Fader` that the kit's buttons have.
inline void SetUsable(Button& button, bool usable) {
    button.Interactable = usable;
    button.Object().Get<Fader>()->Grey = !usable;
}

/// Shows the object at `index` and hides the others.
inline void ShowOnly(const std::vector<Handle<SceneObject>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

/// Makes a button leave `screen` for the home screen.
inline void LeadHome(Button& button, BaseUIMenu& screen) {
    OnClick(button, &screen, MenuSoundIndex::BACK, [&screen] {
        CanvasManager::Push(GlobalInfo::UIMenuMain);
        screen.Pop();
    });
}

/// Adds a copy of a list's sample entry to the end of that list.
template <class T>
T& CopyOfSample(const T& sample, std::string name) {
    const Handle<SceneObject> copy = sample.Object().Clone(sample.Object().Parent());
    copy->Name = std::move(name);
    return *copy->Get<T>();
}
