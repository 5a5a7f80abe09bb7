#pragma once

#include "battle/hud/HitCountEffect.h"
#include "battle/hud/TeamDisplay.h"
#include "foundation/framework/BaseUIMenu.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"
#include "foundation/widgets/UISpriteAnimation.h"

/// The HUD over a running battle, with the call that opens the fight and the sequence that leads to its result screen.
/// P1 is the player's side and P2 the computer's.
class BattleMenu final : public BaseUIMenu {
public:
    using Team = TeamDisplay::Team;

    TeamDisplay::Portraits P1Avatar, P2Avatar;
    Handle<Image> P1DelayHP, P2DelayHP;
    std::vector<Handle<Image>> P1CurrentHP, P2CurrentHP;
    Handle<Label> P1Name, P2Name, P1KiText, P2KiText;
    Handle<SceneObject> P1AssistObject, P2AssistObject;
    Handle<Image> P1AssistAvatar, P2AssistAvatar;

    Handle<Animator> VFX_Fight, VFX_KO, VFX_Win, VFX_Lose;
    /// The fight counts as running while this is shown.
    Handle<Button> PauseButton;
    std::array<Handle<HitCountEffect>, 2> HitCounts;
    Handle<Animator> x2DamageNotice;
    std::vector<Handle<UISpriteAnimation>> HPThunder;
    /// One for each of the player's bench portraits.
    std::array<Handle<Button>, GlobalInfo::MaxChar - 1> ChangeCharacterButton;

    /// To be asked only once the HUD has been pushed.
    static BattleMenu& I() { return SingletonMono<BattleMenu>::I(); }

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { Pause(); }

    void SetHPP1(float amount) { mP1.SetHP(amount); }
    void SetHPP2(float amount) { mP2.SetHP(amount); }
    void SetKIP1(float ki) { mP1.SetKI(ki); }
    void SetKIP2(float ki) { mP2.SetKI(ki); }
    void ChangeCharacterP1(const Team& characters, int beginIndex);
    void ChangeCharacterP2(const Team& characters, int beginIndex) { mP2.ShowTeam(characters, beginIndex); }
    void NotifyAssistP1(int id) { mP1.NotifyAssist(id); }
    void NotifyAssistP2(int id) { mP2.NotifyAssist(id); }
    bool IsAssistReadyP1() const { return mP1.IsAssistReady(); }
    bool IsAssistReadyP2() const { return mP2.IsAssistReady(); }

    /// Where the names and the KI of both sides stand, at the top of the screen.
    std::vector<Rect> NameAndKiRects() const;
    /// Where the health bars of both sides lie, whose inner ends show what has been lost.
    std::vector<Rect> HealthBarRects() const;
    /// How far down the canvas the band at its top reaches, in which the names, the KI and the hits are shown.
    float TopBandBottom() const;

    void OnHitCount(bool left) { HitCounts[left ? 0 : 1]->SetHit(); }
    void Startx2DamageNotice();
    /// Shows the first fighter of a new survival wave.
    void UpdateNewNPC();

    /// Plays the call that opens the fight, and then runs `callback` if there is one.
    Routine ReadyFX(Action callback);
    /// Plays the knock-out and pushes the result screen.
    void ActEndFight(bool isPlayerWin);
    void PlayLoseEffect() { StartRoutine(ActNPCWin_Part2()); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    bool IsFightRunning() const { return PauseButton->Object().IsActive(); }
    void Pause();
    Routine CRKnockOut();
    Routine CRPlayerWin();
    Routine CRNPCWin();
    Routine ActNPCWin_Part2();

    TeamDisplay mP1, mP2;
};
BOOST_DESCRIBE_STRUCT(BattleMenu, (BaseUIMenu),
                      (P1Avatar, P1DelayHP, P1CurrentHP, P1Name, P1KiText, P1AssistObject, P1AssistAvatar, P2Avatar,
                       P2DelayHP, P2CurrentHP, P2Name, P2KiText, P2AssistObject, P2AssistAvatar, VFX_Fight, VFX_KO,
                       VFX_Win, VFX_Lose, PauseButton, HitCounts, x2DamageNotice, HPThunder, ChangeCharacterButton))
