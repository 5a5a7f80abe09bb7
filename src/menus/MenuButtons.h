#pragma once

#include "foundation/audio/AudioManager.h"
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
