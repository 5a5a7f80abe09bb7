/*
 * Builds a fighter, runs its state machine and carries it through damage, death and revival.
 * InitFighter binds the parts, creates the states and loads the first power level; after that each
 * unpaused frame runs the input, the current state and that state's check for a successor. State
 * changes go through ChangeState, where a queued sequence may override the requested state. Health
 * belongs to the fighter and falls into OnDead through SetHP, while KI lives in the
 * BattleInformation that its whole side shares.
 */
#include "fighters/BaseCharacter.h"

#include "battle/BattleInformation.h"
#include "battle/BattleManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/CheckAtkCollider.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CombatStates.h"
#include "fighters/states/HitStates.h"
#include "fighters/states/MovementStates.h"
#include "fighters/states/SkillStates.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/data/GameData.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/effects/GhostEffect.h"

// A fighter's life and states. Its skeleton is in BaseCharacterLook.cpp, and its hits in BaseCharacterHits.cpp.

namespace {

constexpr float HIDING_DISTANCE = 99999;
constexpr float KI_FOR_A_LANDED_BLOW = 5;

}  // namespace

BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

// The order matters. The body and ghost effect are found before LoadLevelPower, which hangs the
// skeleton on them, and MakeFSM comes first because LoadStateData calls into the states.
// currentState is still null while the level loads, so maxHP must be above 0: otherwise SetHP
// could reach OnDead, whose ChangeState needs a current state.
void BaseCharacter::InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                                std::vector<CharacterInfo> powerLevels) {
    CharacterId = id;
    BattleInfo = &ownSide;
    _opponent = &otherSide;
    levelPowerInfo = std::move(powerLevels);
    for (const CharacterInfo& level : levelPowerInfo) Prefab(level.animatorController).Preload();

    // The search includes inactive objects because the hitbox may be switched off until
    // SetHitDataIndex arms it.
    mHitCollider = Object().GetInChildren<CheckAtkCollider>(Inactive::Include)->Object().Get<BoxCollider>();
    bodyTrans = Object().Find("BODY");
    bodyCollider = bodyTrans->Get<Collider>();
    physicHandler = Object().Get<FighterPhysicController>();
    audioHandle = Object().Get<AudioHandle>();
    audioHandle->InitAudio(currentPowerData().soundData);
    effectSpam = Object().Get<FighterEffectSpam>();
    effectSpam->Init();
    ghostEffect = Object().GetInChildren<GhostEffectSkeleton>();

    MakeFSM();
    LoadLevelPower();
    currentState = nullState.get();
}

void BaseCharacter::MakeFSM() {
    nullState = std::make_unique<NullState>(*this);
    idleState = std::make_unique<CharacterIdleState>(*this);
    moveState = std::make_unique<CharacterMoveState>(*this);
    // Slot n gets step n, counted from 0.
    for (int step = 0; auto& state : atkComboState) state = std::make_unique<CharacterAtkComboState>(*this, step++);
    teleportState = std::make_unique<CharacterTeleportState>(*this);
    dashState = std::make_unique<CharacterDashState>(*this);
    blockState = std::make_unique<CharacterBlockState>(*this);
    counterState = std::make_unique<CharacterCounterState>(*this);
    chargeEnergyState = std::make_unique<CharacterChargeEnergyState>(*this);
    normalSkillState = std::make_unique<CharacterNormalSkillState>(*this);
    ultimateSkillState = std::make_unique<CharacterUltimateSkillState>(*this);
    superSkillState = std::make_unique<CharacterSuperSkillState>(*this);
    hitNormalState = std::make_unique<CharacterHitNormalState>(*this);
    hitHardState = std::make_unique<CharacterHitHardState>(*this);
    deadState = std::make_unique<CharacterDeadState>(*this);
    winState = std::make_unique<CharacterWinState>(*this);
    jumpOutState = std::make_unique<CharacterAssistJumpOutState>(*this);
    jumpInState = std::make_unique<CharacterAssistJumpInState>(*this);
}

void BaseCharacter::LoadLevelPower() {
    ChangeAnimationController(currentPowerData().animatorController);
    // The side's cap only ever grows here, and it must be raised before SetKI, which clamps to it.
    // With a side cap of 100, KI of 40 and a level of 150, the cap becomes 150 and KI rises to 75,
    // half of it.
    BattleInfo->TotalMaxKi = std::max(maxKI(), currentPowerData().maxKI);
    SetKI(std::max(KI(), maxKI() / 2));
    _maxHP = currentPowerData().maxHP;
    SetHP(_maxHP);
    LoadStateData();
}

void BaseCharacter::LoadStateData() {
    for (const auto& step : atkComboState) step->LoadData();
    // The list holds pointers to the unique_ptrs, since an initializer list copies its elements
    // and a unique_ptr cannot be copied.
    for (const auto* state : {&idleState, &moveState, &teleportState, &dashState, &superSkillState, &counterState,
                              &normalSkillState, &ultimateSkillState}) {
        (*state)->LoadData();
    }
    for (const HitData& hit : currentPowerData().hitDataList) FighterEffectSpam::AddNewPrefab(hit.hitFx);
}

bool BaseCharacter::PowerUpLevel() {
    if (isMaxPowerLevel()) return false;
    // Raised first, so that from here on currentPowerData is the new level and previousPowerData
    // the old one.
    ++currentPowerLevel;
    const CharacterInfo& level = currentPowerData();
    if (level.animatorController != previousPowerData().animatorController) {
        ChangeAnimationController(level.animatorController);
        // A new animator has no speed of its own, and whatever touched its status would freeze it.
        SetAnimatorsPlaying(true);
    }
    BattleInfo->TotalMaxKi = std::max(maxKI(), level.maxKI);
    // The health that a fighter has lost stays lost.
    const int gained = LevelMaxHP(level) - LevelMaxHP(previousPowerData());
    _maxHP = LevelMaxHP(level);
    // From 400 of 1000 to a level of 1500, the gain is 500 and the fighter has 900 of 1500: 600
    // are missing before and after.
    SetHP(_hp + gained);
    LoadStateData();
    audioHandle->LoadAudio(level.soundData);
    return true;
}

int BaseCharacter::LevelMaxHP(const CharacterInfo& level) const {
    return RoundToInt(static_cast<float>(level.maxHP) * _levelHPScale);
}

void BaseCharacter::ScaleMaxHP(float factor) {
    _maxHP = RoundToInt(static_cast<float>(_maxHP) * factor);
    SetHP(_maxHP);
}

// In training, a value of 0 or less refills the health, so OnDead is not reached. Only the bar is
// clamped: _hp itself may go below 0 or above _maxHP.
void BaseCharacter::SetHP(int hp) {
    const bool isTraining = GameData::I().CurrentGameMode() == GameMode::TRAINING;
    _hp = hp <= 0 && isTraining ? _maxHP : hp;
    if (_hp <= 0) OnDead();
    // IsAssist is asked after OnDead, which may have given the field to another fighter; one who
    // is no longer current must not overwrite the bar.
    if (!IsAssist()) BattleInfo->UpdateHP(Clamp01(static_cast<float>(_hp) / static_cast<float>(_maxHP)));
}

float BaseCharacter::KI() const {
    return BattleInfo->TotalKI;
}

float BaseCharacter::maxKI() const {
    return BattleInfo->TotalMaxKi;
}

void BaseCharacter::SetKI(float ki) {
    // In the tutorial a payment is dropped whole, while gains still pass.
    if (TutorialManager::I().OnTutorial && ki < KI()) return;
    // An assist draws on the same pool, although its changes do not refresh the bar. A gain of 5
    // at 98 of 100 ends at 100.
    BattleInfo->TotalKI = std::min(maxKI(), ki);
    if (!IsAssist()) BattleInfo->UpdateKI(KI());
}

void BaseCharacter::RecoveryKI() {
    SetKI(KI() + KI_FOR_A_LANDED_BLOW);
}

// Looked up on each call, so the result changes when the other side switches. Do not keep the
// reference across a switch.
BaseCharacter& BaseCharacter::Opponent() const {
    return *_opponent->CurrentCharacter();
}

bool BaseCharacter::IsAssist() const {
    return BattleInfo->CurrentCharacter() != this;
}

void BaseCharacter::SetTouchable(bool touchable) {
    bodyCollider->SetEnabled(touchable && !_isDead);
}

void BaseCharacter::HideCharacter() {
    // The shift is relative to the present position, and ShowCharacter does not undo it.
    Object().Translate({-HIDING_DISTANCE, 0, 0});
    physicHandler->SetEnabled(false);
}

void BaseCharacter::ShowCharacter() {
    physicHandler->SetEnabled(true);
}

void BaseCharacter::StartFight() {
    SetAnimatorsPlaying(true);
    ChangeState(*idleState);
}

// _isDead must be cleared first, or SetTouchable would keep the body off. percent is a fraction,
// so 0.5 of 1000 gives 500; it must be above 0, or SetHP would lead back into OnDead outside
// training.
void BaseCharacter::Reborn(float percent) {
    _isDead = false;
    SetTouchable(true);
    SetHP(RoundToInt(static_cast<float>(_maxHP) * percent));
}

void BaseCharacter::OnDead() {
    // SetHP comes here on every value of 0 or less, so later damage to a dead fighter must stop at
    // this point.
    if (_isDead) return;
    // An entry left in the queue could be taken in place of deadState. The state change also has
    // to precede _isDead, since ChangeState refuses a dead fighter.
    ClearForceState();
    ChangeState(*deadState);

    // Taken while this fighter is not yet marked dead, hence a threshold of 1 and not 0.
    const bool isLast = BattleInfo->AliveCount() <= 1;
    if (isLast) OnLastFighterDown();
    _isDead = true;
    SetTouchable(false);
    BattleInfo->OnDead(*this);

    if (isLast) return;
    if (IsAssist()) return BattleManager::I().HideLater(this);
    Opponent().ChangeState(*Opponent().idleState);
    BattleInfo->SwitchCharacter(0, true);
}

void BaseCharacter::OnWin() {
    SetAnimatorsPlaying(false);
    // Emptied so that no queued entry replaces winState.
    ClearForceState();
    ChangeState(*winState);
}

void BaseCharacter::OnPause() {
    _isPause = true;
    audioHandle->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::OnResume() {
    _isPause = false;
    audioHandle->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::OnFrame() {
    if (_isPause) return;
    inputCtr->UpdateInput();
    // This call may itself change the state; currentState is read again on the next line, so the
    // check then runs on the new one.
    currentState->ExcuseState();
    currentState->CheckNextState();
}

void BaseCharacter::ChangeState(BasicState& next) {
    if (_isDead) return;
    currentState->ExitState();
    currentState = &next;
    // A hit reaction leaves the queue untouched, so an interrupted sequence goes on with its next
    // entry at the following change.
    if (!IsHitState(next.ID()) && !mForceStates.empty()) {
        currentState = mForceStates.back();
        mForceStates.pop_back();
    }
    currentState->EnterState();
}

void BaseCharacter::SwitchToMultipleState(std::initializer_list<BasicState*> states) {
    // Stored in reverse so that pop_back yields the entries in order. For {A, B} the queue is B,
    // A: the request for nullState is replaced by A, the next change that is not a hit gives B,
    // and the one after that gets the state it asks for.
    mForceStates.assign(std::rbegin(states), std::rend(states));
    ChangeState(*nullState);
}

float BaseCharacter::GravityEfforts() const {
    return stateID() == StateID::DashStateID || stateID() == StateID::UltimateSkillStateID ? 0 : 1;
}
