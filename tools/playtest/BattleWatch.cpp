/*
 * Checks a running battle once a frame and throws at the first rule broken. Check notices a new
 * battle, drops all that it knew of the last one and notes the starting numbers; then it compares
 * the results with the record and visits the fighters of both teams. Each fighter's History holds
 * the times from which its stay in a state and its untouchable time are counted.
 * CheckNothingIsLeft later compares the main scene with the object count noted when the battle was
 * first seen.
 */
#include "playtest/BattleWatch.h"

#include "battle/MapInfo.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/PlayerControl.h"
#include "platform/Physics.h"
#include "playtest/Battles.h"

namespace {

/// In game time. No move takes nearly as long.
constexpr double LONGEST_STATE = 20, LONGEST_UNTOUCHABLE = 1;
/// A skill may put a fighter a little beyond a wall, which pushes it back.
constexpr float ARENA_SLACK = 40;

int RecordedResults() {
    const Json progress = GameData::I().GetData();
    return static_cast<int>(progress.At("WinRecord").AsInteger() + progress.At("LostRecord").AsInteger());
}

/// Whether the rules let the fighter stay in its state for any length of time.
bool MayStay(const BaseCharacter& fighter) {
    using enum StateID;
    const StateID state = fighter.stateID();
    if (fighter.isDead() || !IsFightOn() || TutorialManager::I().OnTutorial) return true;
    if (fighter.IsAssist()) return state == NullStateID;
    if (!dynamic_cast<const PlayerControl*>(&fighter)) {
        return state == IdleStateID && GameData::I().CurrentGameMode() == GameMode::TRAINING;
    }
    return state == IdleStateID || state == MoveStateID || state == BlockStateID || state == ChargeEnergyStateID;
}

[[noreturn]] void Fail(const BaseCharacter& fighter, std::string_view trouble) {
    throw PlaytestFailure(fmt::format("{} {} (state {}, at {}, {}, against {})", fighter.currentPowerData().fighterName,
                                      trouble, IndexOf(fighter.stateID()), fighter.Position().x, fighter.Position().y,
                                      fighter.Opponent().currentPowerData().fighterName));
}

}  // namespace

void BattleWatch::Check() {
    if (!IsBattleBuilt()) return;
    BattleManager& battle = BattleManager::I();
    if (mBattle != &battle) {
        *this = {};
        // Has to follow the reset, which clears these fields too. The record is read at the
        // battle's first check, so that whatever is added later counts as the battle's own result.
        mBattle = &battle;
        mRecordedBefore = RecordedResults();
        mMainSceneObjects = Scenes::Roots().front()->ChildCount();
    }
    CheckResults();
    ++mChecks;
    for (const BattleInformation* side : {&battle.PlayerInfo, &battle.NPCInfo}) {
        for (const auto& fighter : side->CharacterList) CheckFighter(*fighter);
    }
    // A survival wave's beaten fighters leave the lists and are destroyed later, and a later wave's fighter may be
    // built at one of their addresses: it must not take over the history of the one that was there.
    std::erase_if(mHistories, [this](const auto& entry) { return entry.second.LastCheck != mChecks; });
}

void BattleWatch::CheckResults() {
    const BattleManager& battle = BattleManager::I();
    // With 10 results before, a loss makes 11, and after a revive a win makes 12: 12 - 10 - 1 is
    // 1. Until the battle is decided the count is 0.
    mResults = battle.IsDecided() ? RecordedResults() - mRecordedBefore - (battle.IsReborned ? 1 : 0) : 0;
    if (battle.IsDecided() && mResults != 1) throw PlaytestFailure(fmt::format("the battle has {} results", mResults));
}

void BattleWatch::CheckFighter(const BaseCharacter& fighter) {
    const double now = Time::Now();
    // A new fighter's times start at now. Left at 0, they would exceed both limits at once when
    // the clock is already past 20 seconds.
    History& history =
        mHistories.try_emplace(&fighter, History{.InStateSince = now, .LastTouchable = now}).first->second;
    history.LastCheck = mChecks;
    // The exchange stands first so that it runs on every check: after MayStay, it would be skipped
    // whenever that is true, and the stored state would go stale.
    if (std::exchange(history.State, fighter.currentState) != fighter.currentState || MayStay(fighter)) {
        history.InStateSince = now;
    }
    if (now - history.InStateSince > LONGEST_STATE) Fail(fighter, "is stuck in one state");

    const StateID state = fighter.stateID();
    const bool isInSkill = state == StateID::UltimateSkillStateID || state == StateID::SuperSkillStateID;
    const bool isOnField = !fighter.isDead() && !fighter.IsAssist();
    if (!isOnField || isInSkill || fighter.bodyCollider->IsEnabled()) history.LastTouchable = now;
    if (now - history.LastTouchable > LONGEST_UNTOUCHABLE) Fail(fighter, "is left untouchable");

    const Vec3 position = fighter.Position();
    // One infinity or NaN makes the whole sum non-finite, so a single test covers the four
    // numbers.
    if (!std::isfinite(position.x + position.y + position.z + fighter.KI())) Fail(fighter, "is not a number");
    const MapInfo& map = *BattleManager::I().currentMap;
    // The slack widens the left, the right and the top; the ground gets none.
    const Rect arena{{map.left - ARENA_SLACK, map.ground}, Vec2(map.right, map.sky) + ARENA_SLACK};
    if (isOnField && !arena.Contains(position)) Fail(fighter, "is outside the arena");
}

void BattleWatch::CheckNothingIsLeft() const {
    if (Time::Scale() != 1) throw PlaytestFailure(fmt::format("the time scale is {} in the menus", Time::Scale()));
    const SceneObject& mainScene = *Scenes::Roots().front();
    if (Scenes::Roots().size() != 1) throw PlaytestFailure("the battle's scene is still open");
    // The count is 0 if no battle has been checked yet, and then there is nothing to compare with.
    if (mMainSceneObjects > 0 && mainScene.ChildCount() > mMainSceneObjects) {
        throw PlaytestFailure("an object is left over: " + mainScene.Child(mainScene.ChildCount() - 1)->Name);
    }
    for (const char* screen : {GlobalInfo::UIMenuBattle, GlobalInfo::UIMenuPreBattle, GlobalInfo::UIPopupPause,
                               GlobalInfo::UIPopupLose, GlobalInfo::UIPopupWin, GlobalInfo::UIPopupWinStory}) {
        if (CanvasManager::IsSpecificUIShown(screen)) throw PlaytestFailure(fmt::format("{} is left open", screen));
    }
}
