/*
 * Turns a click on the object's own `Button` into a flag that stays set.
 */
#include "battle/tutorial/TutorialButton.h"

#include "platform/Ui.h"

REGISTER_COMPONENT(TutorialButton)
REGISTER_COMPONENT(TutorialLandmark)
REGISTER_COMPONENT(TutorialHeaderPiece)

void TutorialButton::StartTutorial() {
    Object().Get<Button>()->Clicked.Subscribe(this, [this] { Clicked = true; });
}
