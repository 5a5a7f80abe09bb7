#pragma once

#include <functional>
#include <vector>

#include "platform/Handle.h"

class BaseCharacter;
class CharacterIndicator;

/// One side of a battle: its fighters, who of them is on the field, the KI that they share, and the rules of switching
/// and assists.
class BattleInformation {
public:
    using Fighters = std::vector<Handle<BaseCharacter>>;

    Fighters CharacterList;
    /// Change it through a fighter's `SetKI`.
    float TotalKI = 0;
    float TotalMaxKi = 0;
    int CurrentCharacterIndex = 0;

    // The side's part of the HUD. `SetSide` binds them.
    std::function<void(float fill)> UpdateHP;
    std::function<void(float ki)> UpdateKI;
    std::function<void(const Fighters&, int currentIndex)> UpdateCharacterUI;
    std::function<void(int fighterId)> NotifyAssist;
    std::function<bool()> IsAssistReady;

    void SetSide(bool left);
    /// Makes room for a new team. The HUD and the marker stay bound.
    void Reset();

    Handle<BaseCharacter> CurrentCharacter() const { return CharacterList.at(CurrentCharacterIndex); }
    /// Who was on the field before the last switch, or null.
    Handle<BaseCharacter> LastCharacter() const;
    int AliveCount() const;

    void SetIndicator(Handle<CharacterIndicator> indicator);
    void UpdateIndicatorTarget() const;

    /// Brings in the first living fighter from `offset` + 1 places down the bench. Unless forced, that is refused
    /// within half a second of the last switch, and while the newcomer is busy.
    void SwitchCharacter(int offset, bool force);
    bool CanRequestAssist() const;
    /// A team-mate jumps in for one ultimate, at the price of the current fighter's own.
    void RequestAssist();

    void OnDead(const BaseCharacter& deadChar);
    /// Revives the current fighter and one other.
    void AllReborn();
    void AllPause() const;
    void AllResume() const;

private:
    static constexpr int NONE = -1;

    /// The index of the first of the two fighters after `offset` who lives, or `NONE`.
    int FindLiving(int offset) const;

    int mLastCharacter = NONE;
    Handle<CharacterIndicator> mIndicator;
    /// The game time before which only a forced switch goes through.
    double mLastSwitchCharacterTime = -1;
};
