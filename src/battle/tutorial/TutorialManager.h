#pragma once

#include "battle/tutorial/TutorialCanvas.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"

class BaseCharacter;
class NpcControl;
class PlayerControl;
class TouchPanel;

/// Teaches the controls step by step in the first battle, and later shows the way around the home screen. It lives in
/// the main scene, beside its `TutorialCanvas`.
class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    enum class eTutorialStep { None = -1, Move, Fight, Block, Charge, KI, SuperKI, SupportSkill, ChangeFighter, NUM };
    enum class eTutorialUIStep { None = -1, Reward, Casino, NUM };
    using eTutorialInputType = TutorialInputType;

    /// Either tutorial is running. The battle's lasts until its closing message has been answered.
    bool OnTutorial = false;

    // The battle's tutorial.

    void SetupBattleTutorial(PlayerControl& player, NpcControl& npc);
    /// The first step. Each leads on to the next by itself.
    void StartTutorialMove();
    void StartTutorialFight() { StartStep(eTutorialStep::Fight); }
    void StartTutorialBlock() { StartStep(eTutorialStep::Block); }
    void StartTutorialCharge() { StartStep(eTutorialStep::Charge); }
    void StartTutorialKI() { StartStep(eTutorialStep::KI); }
    void StartTutorialSuperKI() { StartStep(eTutorialStep::SuperKI); }
    void StartTutorialSupportSkill() { StartStep(eTutorialStep::SupportSkill); }
    void StartTutorialChangeFighter() { StartStep(eTutorialStep::ChangeFighter); }
    eTutorialStep CurrentStep() const { return mTutorialStep; }

    /// What the battle reports while `OnTutorial` is set.
    void SetBlockSuccess() { ++mBlockSuccessCounter; }
    void SetPlaySuperKI() { Count(eTutorialStep::SuperKI, 1); }
    void SetPlaySupportSkill() { Count(eTutorialStep::SupportSkill, 1); }
    void SetChangeFighter() { Count(eTutorialStep::ChangeFighter, 1); }

    /// Shows the closing message, whose answer runs `DoneTutorial`.
    void EndTutorial();
    void DoneTutorial();
    void TrackComeBack();

    // The menus' tutorial.

    /// Does nothing while a tutorial is running.
    void StartUITutorial(eTutorialUIStep step);
    /// Ends the running sequence, which counts as done.
    void EndUITutorial();

    /// Ends whichever is running.
    void SkipTutorial();

private:
    void OnStart() override { mTutorialCanvas = Scenes::FindFirst<TutorialCanvas>(); }
    void OnFrame() override;
    void OnLateFrame() override;

    void StartStep(eTutorialStep step);
    Routine CRStep(eTutorialStep step);
    void PointAtControl(eTutorialStep step) const;
    void CountInput();
    void Count(eTutorialStep step, float amount);

    Routine CRStartUITutorial(eTutorialUIStep step);
    /// Runs `layOut` now, and again whenever the window changes its shape.
    void Present(Action layOut);

    eTutorialStep mTutorialStep = eTutorialStep::None;
    eTutorialUIStep mTutorialUIStep = eTutorialUIStep::None;
    Handle<TutorialCanvas> mTutorialCanvas;
    /// The screen on which the running menu step points at a button.
    Handle<BaseUIMenu> mStepScreen;
    Handle<TouchPanel> mTouchControlPanel;
    /// Who was on the field when the tutorial began.
    Handle<BaseCharacter> mPlayer, mNPC;
    /// Toward the running step's goal: seconds held, or times done.
    float mProgress = 0;
    int mBlockSuccessCounter = 0;
    Action mLayOut;
};
BOOST_DESCRIBE_STRUCT(TutorialManager, (), ())
