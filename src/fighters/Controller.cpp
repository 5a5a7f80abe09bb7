/*
 * Fills a fighter's commands from the touch controls at each update, or resets them while another
 * controller has the focus.
 */
#include "fighters/Controller.h"

#include "battle/BattleManager.h"
#include "fighters/BaseCharacter.h"
#include "platform/TouchControls.h"

void Controller::ResetInput() {
    moveX = moveY = 0;
    attack = charge = blockPress = blockHold = ki = teleport = screenTab = false;
}

bool PlayerInputManager::IsFocus() const {
    // Controllers are compared by address, so a benched teammate does not react to the same
    // touches.
    return BattleManager::I().PlayerInfo.CurrentCharacter()->inputCtr.get() == this;
}

void PlayerInputManager::UpdateInput() {
    using namespace TouchControls;
    if (!IsFocus()) return ResetInput();

    // Both axes at 1 become about 0.71 each, so a diagonal is no stronger than a straight push.
    const Vec2 direction = Normalized(Vec2(Axis("Horizontal"), Axis("Vertical")));
    moveX = direction.x;
    moveY = direction.y;
    attack = WasPressed("ATK");
    ki = WasPressed("KI");
    teleport = WasPressed("TELEPORT");
    ultimate = WasPressed("ULTIMATE");
    assist_ultimate = WasPressed("ASSIST-ULTIMATE");
    blockPress = WasPressed("BLOCK");
    blockHold = IsHeld("BLOCK");
    charge = IsHeld("CHARGE");
    screenTab = WasPressed("SCREEN_TAB");
}
