/*
 * Plays the player's fighter by pressing the on-screen controls with two virtual thumbs. Play
 * counts frames down and, once a turn is up, lifts the holding thumb and lets Decide choose a Tap
 * or a Hold from the distance and the state of the fighters. A Hold can lengthen the wait, and its
 * thumb stays down until the next turn begins or LetGo is called from outside.
 */
#include "playtest/spar/Bot.h"

#include "platform/Input.h"
#include "playtest/Battles.h"

namespace {

constexpr std::int64_t HOLDING_THUMB = 10, TAPPING_THUMB = 11;
constexpr int FRAMES_A_TURN = 12;
constexpr float MELEE_RANGE = 28, RUSH_RANGE = 70;
constexpr float STICK_PUSH = 100;

bool IsThreatening(const BaseCharacter& enemy) {
    return enemy.stateID() == StateID::UltimateSkillStateID || enemy.stateID() == StateID::NormalSkillStateID;
}

}  // namespace

void Bot::Play() {
    if (--mFramesToWait > 0) return;
    // Set before Decide, because a Hold chosen there replaces it: five turns make 60 frames.
    mFramesToWait = FRAMES_A_TURN;
    LetGo();
    Decide();
}

void Bot::LetGo() {
    // Lifted where the slide ended, not at the control's centre.
    if (mHeldAt) Input::FingerUp(HOLDING_THUMB, *mHeldAt);
    mHeldAt.reset();
}

// Rolls are made one after another, so each takes its share of what is left. In melee range, with
// no combo, ultimate or threat, that is 60% attack, 16% block (40% of the other 40), 3.6% counter
// stance, and otherwise nothing.
void Bot::Decide() {
    const BaseCharacter& self = PlayerFighter();
    const BaseCharacter& enemy = EnemyFighter();
    const float distance = std::abs(self.Position().x - enemy.Position().x);
    // In an ultimate the taps push a beam.
    if (self.stateID() == StateID::AtkComboStateID || self.stateID() == StateID::UltimateSkillStateID) {
        Tap("ATK-Button");
    } else if (IsThreatening(enemy) && Roll(30)) {
        Hold("BLOCK-Button", 5);
    } else if (distance >= MELEE_RANGE) {
        DecideAtRange(distance);
    } else if (Roll(60)) {
        Tap("ATK-Button");
    } else if (Roll(40)) {
        Hold("BLOCK-Button", 3);
    } else if (Roll(15)) {
        // Guarding out of a charge is the counter stance.
        Hold("CHARGE-Button", 0);
        mPilot.Step();
        Tap("BLOCK-Button");
    }
}

void Bot::DecideAtRange(float distance) {
    const BaseCharacter& self = PlayerFighter();
    if (self.ultimateSkillState->CanEnterState() && !self.IsMaxKi() && Roll(12)) {
        Tap(Roll(65) ? "ULTIMATE-Button" : "ASSIST-ULTIMATE-Button");
    } else if (distance > RUSH_RANGE && Roll(30)) {
        Hold("CHARGE-Button", 7);
    } else if (distance < RUSH_RANGE && Roll(8)) {
        Hold("CHARGE-Button", 0);
        mPilot.Step();
        Tap("ATK-Button");
    } else if (Roll(7)) {
        Tap("KI-Button");
    } else if (Roll(2)) {
        Tap("TELEPORT-Button");
    } else {
        Hold("Joystick-0", 1, Vec2(self.GetOpDirection().x, Roll(6) ? 1 : 0) * STICK_PUSH);
    }
}

Vec2 Bot::PointOf(const std::string& control) {
    Handle<SceneObject>& known = mControls[control];
    // The lookup is kept per control and made again when the handle is empty.
    if (!known) known = mPilot.WaitFor("TouchControls/" + control);
    return known->WorldRect().Centre();
}

void Bot::Tap(const std::string& control) {
    Input::FingerDown(TAPPING_THUMB, PointOf(control));
    Input::FingerUp(TAPPING_THUMB, PointOf(control));
}

void Bot::Hold(const std::string& control, int turns, Vec2 slide) {
    mHeldAt = PointOf(control) + slide;
    Input::FingerDown(HOLDING_THUMB, PointOf(control));
    Input::FingerMove(HOLDING_THUMB, *mHeldAt);
    mFramesToWait = std::max(turns, 1) * FRAMES_A_TURN;
}
