/*
 * Holds one side's fighters and moves them on and off the field. A switch or an assist first looks
 * for a living team-mate, then sends the fighters concerned through their jump states and tells
 * the HUD. The current index decides who counts as being on the field, so a switch changes it,
 * while an assist leaves it alone.
 */
#include "battle/BattleInformation.h"

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/BaseCharacter.h"
#include "fighters/Indicators.h"

namespace {

constexpr float SWITCH_INTERVAL = 0.5f;
constexpr float REVIVED_HP = 0.5f, REVIVED_BENCH_HP = 0.3f;

}  // namespace

// Has to run before a team is built: an unbound `std::function` throws when called, and
// `BattleManager::CreateTeam` ends with `UpdateCharacterUI`.
void BattleInformation::SetSide(bool left) {
    const Handle<BattleMenu> hud = &BattleMenu::I();
    const auto bind = [&](auto ofLeft, auto ofRight) { return std::bind_front(left ? ofLeft : ofRight, hud); };
    UpdateHP = bind(&BattleMenu::SetHPP1, &BattleMenu::SetHPP2);
    UpdateKI = bind(&BattleMenu::SetKIP1, &BattleMenu::SetKIP2);
    UpdateCharacterUI = bind(&BattleMenu::ChangeCharacterP1, &BattleMenu::ChangeCharacterP2);
    NotifyAssist = bind(&BattleMenu::NotifyAssistP1, &BattleMenu::NotifyAssistP2);
    IsAssistReady = bind(&BattleMenu::IsAssistReadyP1, &BattleMenu::IsAssistReadyP2);
}

void BattleInformation::Reset() {
    // Drops the handles without destroying the fighters. Until a new one is added,
    // `CurrentCharacter()` throws, as `at` finds nothing at index 0.
    CharacterList.clear();
    CurrentCharacterIndex = 0;
    TotalKI = TotalMaxKi = 0;
    mLastCharacter = NONE;
    mLastSwitchCharacterTime = -1;
}

Handle<BaseCharacter> BattleInformation::LastCharacter() const {
    return mLastCharacter == NONE ? nullptr : CharacterList.at(mLastCharacter);
}

int BattleInformation::AliveCount() const {
    return static_cast<int>(std::ranges::count(CharacterList, false, &BaseCharacter::isDead));
}

void BattleInformation::SetIndicator(Handle<CharacterIndicator> indicator) {
    mIndicator = indicator;
    UpdateIndicatorTarget();
}

void BattleInformation::UpdateIndicatorTarget() const {
    if (mIndicator) mIndicator->Follow(CurrentCharacter()->Object());
}

int BattleInformation::FindLiving(int offset) const {
    for (const int step : {1, 2}) {
        // With three fighters and the second on the field, an `offset` of 0 tries indices 2 and 0,
        // while 1 tries 0 and then skips 1 as the current one. The list must not be empty, or the
        // remainder is taken by zero.
        const int index = (CurrentCharacterIndex + offset + step) % static_cast<int>(CharacterList.size());
        if (index != CurrentCharacterIndex && !CharacterList[index]->isDead()) return index;
    }
    return NONE;
}

void BattleInformation::SwitchCharacter(int offset, bool force) {
    if (offset > 1) Log::Error("Exceed MaxChar");
    const int next = FindLiving(offset);
    if (next == NONE) return;
    BaseCharacter& incoming = *CharacterList[next];
    // By the state's ID: a revived fighter rests in the dead state.
    const bool isAtRest = incoming.stateID() == StateID::NullStateID;
    // Force lifts the wait and the rule of being at rest, but the newcomer must still be alive.
    if (!force && (!isAtRest || Time::Now() < mLastSwitchCharacterTime)) return;
    mLastSwitchCharacterTime = Time::Now() + SWITCH_INTERVAL;

    BaseCharacter& outgoing = *CurrentCharacter();
    if (outgoing.isDead() || outgoing.HP() <= 0) {
        BattleManager::I().HideLater(&outgoing);
    } else {
        outgoing.ClearForceState();
        outgoing.ChangeState(*outgoing.jumpOutState);
    }
    // Before the index changes: the newcomer is placed by the fighter whom it replaces.
    incoming.SwitchToMultipleState({incoming.jumpInState.get(), incoming.idleState.get()});
    // Keeps the old index for `LastCharacter` while storing the new one, which the HUD and the
    // marker below already read.
    mLastCharacter = std::exchange(CurrentCharacterIndex, next);

    UpdateCharacterUI(CharacterList, CurrentCharacterIndex);
    UpdateIndicatorTarget();
    if (TutorialManager::I().OnTutorial) TutorialManager::I().SetChangeFighter();
}

bool BattleInformation::CanRequestAssist() const {
    return IsAssistReady() && FindLiving(0) != NONE &&
           TotalKI >= CurrentCharacter()->currentPowerData().ultimateMoveData.kiCost;
}

void BattleInformation::RequestAssist() {
    if (!CanRequestAssist()) return;
    BaseCharacter& current = *CurrentCharacter();
    BaseCharacter& mate = *CharacterList[FindLiving(0)];
    mate.SwitchToMultipleState({mate.jumpInState.get(), mate.ultimateSkillState.get(), mate.jumpOutState.get()});
    // The price is the current fighter's, whoever jumps in: from 120 KI, a cost of 100 leaves 20
    // for the side.
    current.SetKI(TotalKI - current.currentPowerData().ultimateMoveData.kiCost);
    NotifyAssist(mate.CharacterId);
    if (TutorialManager::I().OnTutorial) TutorialManager::I().SetPlaySupportSkill();
}

void BattleInformation::OnDead(const BaseCharacter&) {
    UpdateCharacterUI(CharacterList, CurrentCharacterIndex);
}

void BattleInformation::AllReborn() {
    const int count = static_cast<int>(CharacterList.size());
    CurrentCharacter()->Reborn(REVIVED_HP);
    // A step of 1 or 2 in a team of three cannot land on the current fighter: from index 1 it
    // gives 2 or 0.
    if (count > 1) CharacterList[(CurrentCharacterIndex + Random::Int(1, count)) % count]->Reborn(REVIVED_BENCH_HP);
    UpdateCharacterUI(CharacterList, CurrentCharacterIndex);
}

void BattleInformation::AllPause() const {
    for (const auto& fighter : CharacterList) fighter->OnPause();
}

void BattleInformation::AllResume() const {
    for (const auto& fighter : CharacterList) fighter->OnResume();
}
