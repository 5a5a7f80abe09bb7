/*
 * Runs two guided tutorials over the game's own screens: one teaches the battle controls, the
 * other leads through menu buttons. Each is a coroutine that points the overlay at a control,
 * waits for the player and moves on to the next row of its table. Battle progress is one number,
 * fed by polling the fighter's input and by reports from the battle, and the coroutine watches it
 * against the step's goal. The overlay's layout is kept as a closure, to be replayed when the
 * canvas changes size.
 */
#include "battle/tutorial/TutorialManager.h"

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "battle/tutorial/TutorialButton.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/ExtensionMethods.h"
#include "foundation/widgets/NotificationEffect.h"
#include "menus/home/TopBar.h"
#include "platform/TouchControls.h"
#include "services/analytics/GameTracking.h"

REGISTER_COMPONENT(TutorialManager)

namespace {

using Step = TutorialManager::eTutorialStep;
using Gesture = TutorialManager::eTutorialInputType;

struct TutorialConfig {
    const char* Control;
    Gesture InputType;
    /// The message is the gesture's verb, stressed, and then this.
    const char* Instruction;
    // Seconds for the steps that are held or dragged, since `CountInput` adds the frame's time to
    // them; times done for those that are touched.
    float Goal = 1;
    /// Takes the progress and the goal. A step without one is done the first time.
    const char* ProgressLine = nullptr;
    /// Seconds for which the move is left to play before the praise, and for which the praise then stays.
    float Linger = 0;
    float Rest = 0.5f;
};

/// By step.
constexpr TutorialConfig BATTLE_STEPS[] = {
    {"DynamicRegion", Gesture::Drag, "the left control to move your fighter!", 2, "Move time: {:.1f}/{}s"},
    {"ATK-Button", Gesture::Touch, "Fight Button to fight!", 3, "Atk count: {}/{}"},
    {"BLOCK-Button", Gesture::Hold, "Block Button to defend enemy attack!", 3, "Block time: {:.1f}/{}s"},
    {"CHARGE-Button", Gesture::Hold, "Charge Button to increase energy!", 2, "Charge time: {:.1f}/{}s"},
    {"KI-Button", Gesture::Touch, "KI Button to fire a KI!", 2, "Atk time: {}/{}", 0, 1.5f},
    {"ULTIMATE-Button", Gesture::Touch, "Ultimate Button to play Ultimate Skill!", 1, nullptr, 1.5f},
    {"ASSIST-ULTIMATE-Button", Gesture::Touch, "Support Skill Button to play Support Skill!", 1, nullptr, 1.5f},
    {"ChangeCharacterButton", Gesture::Touch, "Change Button to change fighter!"},
};
// Steps index the table directly, so a new step needs its row at the same place. This checks the
// number of rows, not their order.
static_assert(std::ssize(BATTLE_STEPS) == IndexOf(Step::NUM));

/// By gesture.
constexpr const char* VERBS[] = {"Press", "Drag", "Hold"};

struct UITutorialConfig {
    TutorialManager::eTutorialUIStep Sequence;
    const char* Message;
    const char* ButtonName;
};

constexpr UITutorialConfig MENU_STEPS[] = {
    {TutorialManager::eTutorialUIStep::Reward, "You have some reward! Come to get it!", "PromoBonusButton"},
    {TutorialManager::eTutorialUIStep::Casino, "Let try your luck with Lucky Spin!", "CasinoButton"},
    {TutorialManager::eTutorialUIStep::Casino, "Go go with free spin!", "FreeButton"},
};

const Vec2 MESSAGE_POSITION{0.3f, 1};
/// Over a battle the message goes lower, this far below the band at the top where the HUD shows the names, KI and hits.
constexpr float HUD_BAND_GAP = 12;
const Vec2 ARENA_SPOTLIGHT_OFFSET{-57, -20};
constexpr float ARENA_SPOTLIGHT_SHARE = 0.6f;
// The hole starts at this share of the button, 120 by 60 for one of 200 by 100, and `FrameControl`
// then widens it.
constexpr float BUTTON_HOLE_SHARE = 0.6f, BUTTON_SPOTLIGHT_SCALE = 0.8f;

const char* Praise(Step step, int blockedHits) {
    if (step == Step::ChangeFighter) return "Done Tutorial! Let's fight!!";
    if (step == Step::Block && blockedHits > 1) return "Block success! Very good!";
    return "Good job!! Go to next step!";
}

/// The objects below `top` that carry that marker and are shown.
template <class Marker>
std::vector<Handle<SceneObject>> Shown(SceneObject& top) {
    std::vector<Handle<SceneObject>> shown;
    for (const Handle<Marker>& marker : top.GetAllInChildren<Marker>()) {
        // An object without a drawable counts as shown; one whose drawable is disabled is left
        // out.
        const Handle<Drawable> look = marker->Object().template Get<Drawable>();
        if (!look || look->IsEnabled()) shown.emplace_back(&marker->Object());
    }
    return shown;
}

template <class Marker>
std::vector<Rect> ShownRects(SceneObject& top) {
    std::vector<Rect> rects;
    for (const Handle<SceneObject>& object : Shown<Marker>(top)) rects.push_back(object->WorldRect());
    return rects;
}

/// Where the landmarks on a button are shown, those that throb at their largest.
std::vector<Rect> CarriedRects(SceneObject& button) {
    std::vector<Rect> rects;
    for (const Handle<SceneObject>& object : Shown<TutorialLandmark>(button)) {
        const Rect rect = object->WorldRect();
        const Handle<Tessaro::GameNotice::NotificationEffect> throb =
            object->Get<Tessaro::GameNotice::NotificationEffect>();
        // The measured rectangle already holds the throb's present scale, so that is divided out.
        // With a throb from 1 to 1.2 that now stands at 1.1, a width of 110 becomes 120.
        const Vec2 grown = throb ? Vec2(glm::max(throb->ScaleFrom, throb->ScaleTo) / object->LocalScale()) : Vec2(1);
        rects.push_back(Rect::Around(rect.Centre(), rect.Size() * grown));
    }
    return rects;
}

/// Null unless it is shown.
Handle<TutorialButton> FindButton(std::string_view name) {
    for (const Handle<TutorialButton>& button :
         CanvasManager::UICanvas()->Object().GetAllInChildren<TutorialButton>()) {
        if (button->Object().Name == name) return button;
    }
    return nullptr;
}

}  // namespace

// The last step is left out: its progress comes from `SetChangeFighter`, and `CountInput` would
// bring up the touch controls during it.
void TutorialManager::OnFrame() {
    if (mTutorialStep != Step::None && mTutorialStep != Step::ChangeFighter) CountInput();
}

void TutorialManager::OnLateFrame() {
    // What opens over a menu step, such as the question of the back key, is answered above the overlay, which steps
    // aside for it and comes back as it was.
    if (mTutorialUIStep != eTutorialUIStep::None && mTutorialCanvas) {
        const Handle<BaseUIMenu> top = CanvasManager::GetCurrentMenu();
        const bool covered = mStepScreen && top && top->UILayer() > mStepScreen->UILayer();
        // Switches only on a change. No layout is made while the overlay is covered, but a new
        // size is still noticed below once the cover has gone.
        if (covered == mTutorialCanvas->Object().IsActive()) mTutorialCanvas->Object().SetActive(!covered);
        if (covered) return;
    }
    // Late, so that every canvas has taken the window's new shape. Only a new step plays the zooms.
    if (mLayOut && mTutorialCanvas->TutorialCanvasSize() != Canvas::Size()) {
        // This passes a copy, since `Present` moves its argument back into the same field.
        Present(mLayOut);
        mTutorialCanvas->FinishZooms();
    }
}

// The order matters: the canvases are arranged so that the closure measures settled rectangles,
// and `ShowTutorial` renews the overlay's size before the closure reads it. The closure outlives
// this call, so it must not capture the caller's locals by reference.
void TutorialManager::Present(Action layOut) {
    mLayOut = std::move(layOut);
    Layout::ArrangeAll();
    mTutorialCanvas->ShowTutorial();
    mLayOut();
}

// With neither tutorial running, nothing happens. A skipped battle tutorial is tracked as -1,
// apart from the steps' own indices, and still shows the closing message.
void TutorialManager::SkipTutorial() {
    if (mTutorialUIStep != eTutorialUIStep::None) return EndUITutorial();
    if (mTutorialStep == Step::None) return;
    GameTracking::TrackTutorialStep("-1");
    EndTutorial();
}

void TutorialManager::SetupBattleTutorial(PlayerControl& player, NpcControl& npc) {
    if (mTutorialCanvas) mTutorialCanvas->Object().SetActive(true);
    mTouchControlPanel = Scenes::FindFirst<TouchPanel>();
    mPlayer = &player;
    mNPC = &npc;
}

// Needs `SetupBattleTutorial` first, for the touch panel and the fighters. Setting `OnTutorial`
// also makes `AIControl` hold back its own moves.
void TutorialManager::StartTutorialMove() {
    if (!mTutorialCanvas) return;
    OnTutorial = true;
    mTouchControlPanel->Show();
    StartStep(Step::Move);
}

// Can jump here from any step: stopping the routines keeps two steps from running side by side,
// and the counters start anew. `CRStep` calls this for the step after it, so it must do nothing
// more after that call.
void TutorialManager::StartStep(Step step) {
    StopAllRoutines();
    mTutorialStep = step;
    mProgress = 0;
    mBlockSuccessCounter = 0;
    StartRoutine(CRStep(step));
}

Routine TutorialManager::CRStep(Step step) {
    const TutorialConfig& config = BATTLE_STEPS[IndexOf(step)];
    Present([this, step] { PointAtControl(step); });

    Label& progressLine = *mTutorialCanvas->TutorialProgressText;
    progressLine.Object().SetActive(config.ProgressLine != nullptr);
    while (mProgress < config.Goal) {
        if (config.ProgressLine)
            progressLine.Text = fmt::format(fmt::runtime(config.ProgressLine), mProgress, config.Goal);
        co_await NextFrame();
    }
    // In the Block step, hiding this line also tells `CountInput` to stop bringing up the touch
    // controls.
    progressLine.Object().SetActive(false);
    if (config.Linger > 0) co_await WaitForSeconds(config.Linger);

    Present([this, praise = Praise(step, mBlockSuccessCounter)] { mTutorialCanvas->DoneTutorial(praise); });
    co_await WaitForSeconds(config.Rest);

    GameTracking::TrackTutorialStep(std::to_string(IndexOf(step)));
    if (step == Step::ChangeFighter) {
        EndTutorial();
    } else {
        StartStep(static_cast<Step>(IndexOf(step) + 1));
    }
}

// Runs again for each new canvas size, so it measures everything afresh. The message is lowered
// under the HUD's band, then the skip button finds its place, and last the message gives way to
// the button.
void TutorialManager::PointAtControl(Step step) const {
    const TutorialConfig& config = BATTLE_STEPS[IndexOf(step)];
    const std::string message = fmt::format("<color=#ff0000ff><size=30>{}</size></color> {}",
                                            VERBS[IndexOf(config.InputType)], config.Instruction);
    mTutorialCanvas->SetMessage(true, message, MESSAGE_POSITION, true);
    BattleMenu& hud = BattleMenu::I();
    mTutorialCanvas->KeepMessageBelow(hud.TopBandBottom() - HUD_BAND_GAP);
    std::vector<Rect> topOfHud = hud.HealthBarRects();
    std::ranges::copy(hud.NameAndKiRects(), std::back_inserter(topOfHud));
    topOfHud.push_back(hud.PauseButton->Object().WorldRect());
    mTutorialCanvas->KeepSkipClearOf(topOfHud);
    mTutorialCanvas->KeepMessageBelowSkip();

    const Handle<SceneObject> control =
        step == Step::ChangeFighter
            ? TranformExtensions::FindDeepChild(CanvasManager::GetCurrentMenu(eUILayer::Menu)->Object(), config.Control)
            : mTouchControlPanel->FindControl(config.Control);
    const Handle<SceneObject> touched = step == Step::Move ? mTouchControlPanel->FindControl("Joystick-0") : control;
    mTutorialCanvas->SetMask(0, control->Position(), control->Size(), true, touched->Position(), config.InputType, 1);
    // The frame goes round what the player sees: the stick, in the wider region that summons it.
    mTutorialCanvas->FrameControl(0, touched->WorldRect());

    const Vec2 overlay = mTutorialCanvas->TutorialCanvasSize();
    // Without a gesture this spotlight gives light but opens no hole for fingers. On an overlay of
    // 1000 by 600 it is centred at 443, 280 and measures 600 by 360. It must follow the first
    // one's `FrameControl`.
    mTutorialCanvas->SetMask(1, overlay / 2.0f + ARENA_SPOTLIGHT_OFFSET, overlay * ARENA_SPOTLIGHT_SHARE, false, {},
                             Gesture::None, 1);
}

void TutorialManager::CountInput() {
    if (mTutorialStep != Step::Block || mTutorialCanvas->TutorialProgressText->Object().IsActive()) {
        mTouchControlPanel->Show();
    }

    // Not the remembered fighter: the player can have switched.
    const Controller& input = *BattleManager::I().PlayerInfo.CurrentCharacter()->inputCtr;
    // Every input is offered, and `Count` drops what isn't the running step's. Held inputs add
    // seconds, so Move's 2 seconds may come in pieces; attack and KI add one for each frame their
    // flag is up.
    if (input.IsMoving()) Count(Step::Move, Time::Delta());
    if (input.attack) Count(Step::Fight, 1);
    if (input.blockHold) Count(Step::Block, Time::Delta());
    if (input.charge) Count(Step::Charge, Time::Delta());
    if (input.ki) Count(Step::KI, 1);

    // The AI waits during the tutorial, so the attacks to be blocked are started here, each time
    // the enemy is back at idle.
    if (mTutorialStep == Step::Block && mNPC->stateID() == StateID::IdleStateID) {
        mNPC->ChangeState(*mNPC->idleState);
        mNPC->ChangeState(*mNPC->normalSkillState);
    }
}

void TutorialManager::Count(Step step, float amount) {
    if (step == mTutorialStep) mProgress += amount;
}

// Clearing the step stops the counting, and clearing the layout keeps a change of size from
// bringing the overlay back. `OnTutorial` stays set until the message is answered, so the AI goes
// on waiting behind it.
void TutorialManager::EndTutorial() {
    StopAllRoutines();
    mTutorialStep = Step::None;
    mLayOut = nullptr;
    mTutorialCanvas->HideTutorial();
    for (const Handle<BaseCharacter>& fighter : {mPlayer, mNPC}) {
        // One who is leaving comes to rest anyway, and would otherwise stay on the field unseen.
        if (fighter->stateID() != StateID::AssitJumpOutID) fighter->ChangeState(*fighter->nullState);
    }
    CanvasManager::Push(
        GlobalInfo::UIPopupMessage,
        {"DONE TUTORIAL!", "You can see other control's instruction on Pause->Control or Setting->Control!",
         [this] { DoneTutorial(); }});
}

void TutorialManager::DoneTutorial() {
    BattleManager::I().OnDoneTutorial();
    OnTutorial = false;
}

void TutorialManager::TrackComeBack() {
    GameTracking::TrackTutorialStep("Comeback");
}

void TutorialManager::StartUITutorial(eTutorialUIStep step) {
    if (!OnTutorial) StartRoutine(CRStartUITutorial(step));
}

// Looks up each button only when its turn comes, after the click on the one before. A button that
// is missing, goes away or stops without a click ends the sequence early, which also counts as
// done.
Routine TutorialManager::CRStartUITutorial(eTutorialUIStep step) {
    OnTutorial = true;
    co_await NextFrame();
    CanvasManager::PopAllLayer(eUILayer::Popup);
    mTutorialUIStep = step;
    mTutorialCanvas->ShowFadeBG();

    for (const UITutorialConfig& config : MENU_STEPS) {
        if (config.Sequence != step) continue;
        const Handle<TutorialButton> button = FindButton(config.ButtonName);
        if (!button) break;

        Present([this, button, message = config.Message] {
            const Rect rect = button->Object().WorldRect();
            mTutorialCanvas->SetMessage(true, message, MESSAGE_POSITION, true);
            mTutorialCanvas->SetMask(0, rect.Centre(), button->Object().Size() * BUTTON_HOLE_SHARE, true, rect.Centre(),
                                     Gesture::Touch, BUTTON_SPOTLIGHT_SCALE);
            mTutorialCanvas->FrameControl(0, rect, CarriedRects(button->Object()));
            const Handle<BaseUIMenu> screen = CanvasManager::GetCurrentMenu();
            if (!screen) return;
            mStepScreen = screen;
            // On a narrow screen the balances reach the middle of its top, and the header may fill all of it.
            std::vector<Rect> header = ShownRects<TutorialHeaderPiece>(screen->Object());
            if (const Handle<TopBar> balances = screen->Object().GetInChildren<TopBar>())
                header.push_back(balances->Object().WorldRect());
            mTutorialCanvas->KeepSkipClearOf(header);
            // Where the skip has had to leave the header's row, it goes on along its new row, clear of the screen's
            // buttons, for the message to keep its height beside it.
            const std::vector<Rect> landmarks = ShownRects<TutorialLandmark>(screen->Object());
            mTutorialCanvas->KeepMessageClearOf(landmarks);
            std::ranges::copy(ShownRects<Button>(screen->Object()), std::back_inserter(header));
            mTutorialCanvas->FitMessageBesideSkip(header);
            // Fitting may have narrowed or lowered the message, so the landmarks are checked once
            // more.
            mTutorialCanvas->KeepMessageClearOf(landmarks);
        });
        button->StartTutorial();
        while (button && button->IsRunning() && !button->Clicked) co_await NextFrame();
        if (!button || !button->Clicked) break;
    }
    EndUITutorial();
}

void TutorialManager::EndUITutorial() {
    StopAllRoutines();
    OnTutorial = false;
    mLayOut = nullptr;
    mStepScreen = nullptr;
    // `OnLateFrame` may have put the overlay aside for a covering menu, and won't bring it back
    // once the step is cleared.
    mTutorialCanvas->Object().SetActive(true);
    mTutorialCanvas->HideTutorial();
    // Takes the step and clears it in one go. Reward completes number 1, Casino number 2.
    GameData::I().CompleteTutorial(IndexOf(std::exchange(mTutorialUIStep, eTutorialUIStep::None)) + 1);
}
