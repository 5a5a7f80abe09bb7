/*
 * Connects the fight to its HUD. Two `TeamDisplay` objects draw the sides, while this menu handles
 * the buttons, the notices and the opening and closing calls. The pause button's visibility
 * doubles as the flag for a running fight: pausing and switching fighters both check it. The end
 * of a fight is a chain of routines, in which the knock-out comes first, then a verdict where one
 * is due, and last the popup with the result.
 */
#include "battle/hud/BattleMenu.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/BaseCharacter.h"
#include "foundation/app/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "foundation/framework/CanvasManager.h"
#include "platform/TouchControls.h"
#include "platform/Tween.h"

REGISTER_COMPONENT(BattleMenu)

namespace {

/// The fight begins this long before the end of its call's clip.
constexpr float FIGHT_LEAD_SECONDS = 0.5f;
constexpr float SHORTEST_CALL_SECONDS = 2;
constexpr float VERDICT_HOLD_SECONDS = 0.5f;
constexpr float NOTICE_SECONDS = 3, NOTICE_SHRINK_SECONDS = 0.2f;

/// Returns the length of the clip.
float Show(Animator& call, std::string_view state) {
    call.Object().SetActive(true);
    call.Play(state);
    return call.ClipLength();
}

// Holds a 1.2 second clip for 2 + 0.5 = 2.5 seconds and a 3 second clip for 3.5. The handle is
// taken by value, so the routine keeps its own copy across the wait.
Routine CRShowVerdict(Handle<Animator> call, const char* state) {
    co_await WaitForSeconds(std::max(SHORTEST_CALL_SECONDS, Show(*call, state)) + VERDICT_HOLD_SECONDS);
    call->Object().SetActive(false);
}

}  // namespace

void BattleMenu::OnWake() {
    // Each display gets copies of the handles, so widgets reassigned later would not reach it.
    // Only the first entry of the current health list is used, and it must exist, or `at` throws.
    mP1 = TeamDisplay({P1Avatar, P1DelayHP, P1CurrentHP.at(0), P1Name, P1KiText, P1AssistObject, P1AssistAvatar});
    mP2 = TeamDisplay({P2Avatar, P2DelayHP, P2CurrentHP.at(0), P2Name, P2KiText, P2AssistObject, P2AssistAvatar});

    PauseButton->Clicked.Subscribe(this, &BattleMenu::Pause);
    for (int offset = 0; offset < std::ssize(ChangeCharacterButton); ++offset) {
        // `offset` is captured by value, since the loop variable is gone by the time the button is
        // pressed.
        ChangeCharacterButton[offset]->Clicked.Subscribe(this, [this, offset] {
            if (IsFightRunning()) BattleManager::I().PlayerInfo.SwitchCharacter(offset, false);
        });
    }
}

void BattleMenu::OnEnable() {
    mP1.Reset(GameManager::I().P1FighterID);
    mP2.Reset(GameManager::I().P2FighterID);
    for (const Handle<Animator>& call : {VFX_Fight, VFX_KO, VFX_Win, VFX_Lose}) call->Object().SetActive(false);
    // From here until the button is shown again, `IsFightRunning` is false and presses to pause or
    // switch are ignored.
    PauseButton->Object().SetActive(false);
    for (const Handle<Button>& button : ChangeCharacterButton) button->Object().SetActive(true);
}

void BattleMenu::Init(const MenuParams&) {
    // The HUD and the touch controls below it are one fight to the player's eye.
    if (const Handle<TouchPanel> controls = Scenes::FindFirst<TouchPanel>()) {
        if (const Handle<View> view = controls->Object().Get<View>()) view->SetPartOf(Object().Get<View>());
    }
    x2DamageNotice->Object().SetActive(false);
    for (const Handle<UISpriteAnimation>& thunder : HPThunder) thunder->Object().SetActive(false);
}

void BattleMenu::OnFrame() {
    mP1.Update();
    mP2.Update();
}

// `HandleSafeChoice` leads here too, without a press on the button, so the check is needed even
// while the button is hidden.
void BattleMenu::Pause() {
    // Leaving from the pause popup would strand a running tutorial.
    if (!IsFightRunning() || TutorialManager::I().OnTutorial) return;
    BattleManager::I().OnPause();
    CanvasManager::Push(GlobalInfo::UIPopupPause);
}

// Button i - 1 belongs to the fighter i places after the leader, wrapping round. With three
// fighters and a `beginIndex` of 2, button 0 stands for fighter 0 and button 1 for fighter 1. The
// button of a dead fighter is hidden, and one beyond the team's size keeps its state.
void BattleMenu::ChangeCharacterP1(const Team& characters, int beginIndex) {
    mP1.ShowTeam(characters, beginIndex);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const bool isAlive = !characters[(beginIndex + i) % characters.size()]->isDead();
        ChangeCharacterButton.at(i - 1)->Object().SetActive(isAlive);
    }
}

std::vector<Rect> BattleMenu::NameAndKiRects() const {
    std::vector<Rect> rects;
    for (const Handle<Label>& label : {P1Name, P2Name, P1KiText, P2KiText})
        rects.push_back(label->Object().WorldRect());
    return rects;
}

std::vector<Rect> BattleMenu::HealthBarRects() const {
    std::vector<Rect> rects;
    // The parent's rectangle is used instead of that of the image that shows the loss.
    for (const Handle<Image>& lost : {P1DelayHP, P2DelayHP}) rects.push_back(lost->Object().Parent()->WorldRect());
    return rects;
}

float BattleMenu::TopBandBottom() const {
    std::vector<Rect> rects = NameAndKiRects();
    // Also while no hits are counted, since they can be at any moment.
    for (const Handle<HitCountEffect>& count : HitCounts) {
        for (const Handle<Label>& label : count->Object().GetAllInChildren<Label>(Inactive::Include))
            rects.push_back(label->Object().WorldRect());
    }
    // The lowest bottom edge wins: with edges at 900, 870 and 820 the band ends at 820. The four
    // name and KI labels ensure that the list is not empty, which `min` requires.
    return std::ranges::min(rects, {}, [](const Rect& rect) { return rect.Min.y; }).Min.y;
}

void BattleMenu::Startx2DamageNotice() {
    for (const Handle<UISpriteAnimation>& thunder : HPThunder) thunder->Object().SetActive(true);

    const Handle<SceneObject> notice = &x2DamageNotice->Object();
    notice->SetActive(true);
    // A notice started again within its 3.2 seconds still has the old shrink pending, which would
    // hide it early. That is stopped first, and only then are the scale and the animation set
    // back.
    Tween::StopAll(*notice);
    notice->SetLocalScale(1);
    x2DamageNotice->SetTime(0);
    Tween::Scale(*notice, Vec3(0), NOTICE_SHRINK_SECONDS)
        .WithDelay(NOTICE_SECONDS)
        .WithEase(Ease::Linear)
        .OnComplete([notice] { notice->SetActive(false); })
        .Play();
}

// Changes just the name and the leading portrait. Health, KI and the bench portraits stay as they
// are.
void BattleMenu::UpdateNewNPC() {
    mP2.ShowLeader(GameManager::I().P2FighterID[0]);
}

// A 2 second clip is cut after 1.5 seconds. The call is hidden before the callback runs.
Routine BattleMenu::ReadyFX(Action callback) {
    co_await WaitForSeconds(Show(*VFX_Fight, "VFX Fight 3") - FIGHT_LEAD_SECONDS);
    VFX_Fight->Object().SetActive(false);
    if (callback) callback();
}

void BattleMenu::ActEndFight(bool isPlayerWin) {
    // Ends the running state at once, so nobody can pause or switch fighters during the closing
    // sequence.
    PauseButton->Object().SetActive(false);
    StartRoutine(isPlayerWin ? CRPlayerWin() : CRNPCWin());
}

Routine BattleMenu::CRKnockOut() {
    const float length = Show(*VFX_KO, "VFX_K_O_UI");
    // Runs as a routine of its own, so the sound does not lengthen the wait below. For a 1.6
    // second clip it plays at 0.8 seconds, and the call is hidden at 2.
    StartRoutine(Utility::CRDelayFunction(length / 2, [] { AudioManager::PlaySound(MenuSoundIndex::KO); }));
    co_await WaitForSeconds(std::max(SHORTEST_CALL_SECONDS, length));
    VFX_KO->Object().SetActive(false);
}

Routine BattleMenu::CRPlayerWin() {
    // The camera shows the beaten side during the knock-out and turns to the winner for the
    // verdict.
    BattleCamera::I().ShowOnlyP2();
    co_await CRKnockOut();
    BattleCamera::I().ShowOnlyP1();
    co_await CRShowVerdict(VFX_Win, "VFX_YouWin_UI");
    const bool isStory = GameData::I().CurrentGameMode() == GameMode::STORY;
    CanvasManager::Push(isStory ? GlobalInfo::UIPopupWinStory : GlobalInfo::UIPopupWin);
}

Routine BattleMenu::CRNPCWin() {
    BattleCamera::I().ShowOnlyP1();
    co_await CRKnockOut();

    const BattleManager& battle = BattleManager::I();
    // A survival run that has used its revive and beaten someone ends on the win popup, so the
    // lost verdict is played here first. In the other cases the lose popup comes up without it, as
    // that popup asks for the verdict through `PlayLoseEffect` when it leaves the battle.
    if (GameData::I().CurrentGameMode() == GameMode::SURVIVAL && battle.IsReborned && battle.GetDefeatNumber() > 0) {
        co_await ActNPCWin_Part2();
        CanvasManager::Push(GlobalInfo::UIPopupWin);
    } else {
        CanvasManager::Push(GlobalInfo::UIPopupLose);
    }
}

Routine BattleMenu::ActNPCWin_Part2() {
    BattleCamera::I().ShowOnlyP2();
    co_await CRShowVerdict(VFX_Lose, "VFX_YouLose_UI");
}
