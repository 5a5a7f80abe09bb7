#include "battle/tutorial/TutorialButton.h"

#include "platform/Ui.h"

REGISTER_COMPONENT(TutorialButton)

void TutorialButton::StartTutorial() {
    Object().Get<Button>()->Clicked.Subscribe(this, [this] { Clicked = true; });
}
