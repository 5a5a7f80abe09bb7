/*
 * Adapts the common fighter to the computer's side by swapping its deciding states for ones that
 * consult the AI, and by scaling its strength to the game mode. The overrides wrap the base
 * behaviour, so the order around each base call matters. When the last fighter falls, it either
 * brings on the next survival enemy or ends the battle in the player's favour.
 */
#include "fighters/NpcControl.h"

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "fighters/AIControl.h"
#include "fighters/states/NPCStates.h"
#include "foundation/data/GameData.h"
#include "menus/story/StoryModeMenu.h"

REGISTER_COMPONENT(NpcControl)

namespace {

constexpr int SORTING_DROP = 100;
constexpr float POWER_BOOST = 1.3f;
// The opponents of a player's very first match are pushovers.
constexpr float FIRST_MATCH_DAMAGE = 0.2f;
constexpr float FIRST_MATCH_HP = 0.3f;

}  // namespace

void NpcControl::InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                             std::vector<CharacterInfo> powerLevels) {
    // The handle is set before the base set-up because GetAIControl dereferences it, and the
    // states built for this fighter depend on it.
    aiControl = Object().Get<AIControl>();
    aiControl->InitData();
    BaseCharacter::InitFighter(id, ownSide, otherSide, std::move(powerLevels));
    inputCtr = std::make_unique<Controller>();
}

void NpcControl::MakeFSM() {
    // Resting, dying, winning and the coming and going need no decisions, and stay as they are.
    BaseCharacter::MakeFSM();
    // Each assignment destroys the state that the slot held, so the base call must come first, and
    // a pointer to a state taken between the two would dangle.
    idleState = std::make_unique<NPCIdleState>(*this);
    moveState = std::make_unique<NPCMoveState>(*this);
    // The counter runs along with the array, so a state's slot and its combo step agree.
    for (int step = 0; auto& state : atkComboState) state = std::make_unique<NPCAtkComboState>(*this, step++);
    teleportState = std::make_unique<NPCTeleportState>(*this);
    dashState = std::make_unique<NPCDashState>(*this);
    blockState = std::make_unique<NPCBlockState>(*this);
    counterState = std::make_unique<NPCCounterState>(*this);
    chargeEnergyState = std::make_unique<NPCChargeEnergyState>(*this);
    normalSkillState = std::make_unique<NPCNormalSkillState>(*this);
    ultimateSkillState = std::make_unique<NPCUltimateSkillState>(*this);
    superSkillState = std::make_unique<NPCSuperSkillState>(*this);
    hitNormalState = std::make_unique<NPCHitNormalState>(*this);
    hitHardState = std::make_unique<NPCHitHardState>(*this);
}

void NpcControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    const GameMode mode = GameData::I().CurrentGameMode();
    // Story is tested first, so a mission's own scales apply even in the player's first match.
    // Training gets no scaling, and neither do the other modes from the second match on.
    if (mode == GameMode::STORY) {
        _damageMultiplier = StoryModeMenu::CurrentMission->DamageScale;
        _levelHPScale = StoryModeMenu::CurrentMission->HPScale;
        ScaleMaxHP(_levelHPScale);
    } else if (mode != GameMode::TRAINING && GameData::I().GetMatchCount() <= 1) {
        _damageMultiplier = FIRST_MATCH_DAMAGE;
        _levelHPScale = FIRST_MATCH_HP;
        ScaleMaxHP(_levelHPScale);
    }
}

void NpcControl::ChangeAnimationController(const std::string& path) {
    BaseCharacter::ChangeAnimationController(path);
    LowerSortingOrder(SORTING_DROP);
}

void NpcControl::OnGetDame(int dame) {
    const bool isBoosted = GameData::I().IsBoosterEnabled(BoosterType::POWER);
    // The booster belongs to the player, so it raises what this side suffers: 50 becomes 65.
    BaseCharacter::OnGetDame(isBoosted ? RoundToInt(static_cast<float>(dame) * POWER_BOOST) : dame);
}

void NpcControl::OnWin() {
    // Cancelled before the base call, so that no change the AI has scheduled is left to interrupt
    // the win.
    aiControl->CancelDelayedChange();
    BaseCharacter::OnWin();
}

void NpcControl::OnDead() {
    aiControl->CancelDelayedChange();
    BaseCharacter::OnDead();
}

void NpcControl::OnLastFighterDown() {
    BattleManager& battle = BattleManager::I();
    // While the survival run goes on, the function returns here, and neither the winning reaction
    // nor the end of the battle is triggered.
    if (GameData::I().CurrentGameMode() == GameMode::SURVIVAL && !battle.CheckEndSurvivalMode()) {
        return battle.ShowNewEnemy();
    }
    Opponent().OnWin();
    battle.BattleEnd(true);
    BattleMenu::I().ActEndFight(true);
}
