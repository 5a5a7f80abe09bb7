#include "battle/tutorial/TutorialButton.h"

#include "platform/Ui.h"

REGISTER_COMPONENT(TutorialButton)
REGISTER_COMPONENT(TutorialLandmark)

void TutorialButton::StartTutorial() {
    Object().Get<Button>()->Clicked.Subscribe(this, [this] { Clicked = true; });
}
