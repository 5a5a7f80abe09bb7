#pragma once

#include "battle/BattleInformation.h"
#include "foundation/data/GameEnums.h"
#include "foundation/framework/Singleton.h"

class MapInfo;

/// Runs one battle, from the loading of its scene to its end: builds the arena and the teams, starts the fight, raises
/// the damage as time goes by, and brings the survival waves and the revive.
class BattleManager final : public SingletonMono<BattleManager> {
public:
    Handle<CharacterIndicator> P1Indicator, P2Indicator;

    BattleInformation PlayerInfo, NPCInfo;
    Handle<MapInfo> currentMap;
    bool IsReborned = false;

    /// Called once, when the battle's scene has become the active one.
    void StartActionPhase();
    void OnDoneTutorial();
    void OnPause();
    /// To be called after the time scale is back at 1: a slow motion that the pause broke into goes on.
    void OnResume();

    void BattleEnd(bool isWin);
    /// From `BattleEnd` until a revive.
    bool IsDecided() const { return mIsDecided; }
    bool CanReborn() const { return !IsReborned; }
    void Reborn();

    bool CheckEndSurvivalMode() const;
    void ShowNewEnemy();
    /// How many enemy teams have fallen.
    int GetDefeatNumber() const { return defeatNumber; }

    /// Multiplies all damage.
    float GlobalDamageModifier() const { return mGlobalDamageModifier; }
    /// Takes a fallen fighter off the field, once the fall has been seen.
    void HideLater(Handle<BaseCharacter> fighter);

private:
    void OnFrame() override;
    Routine CRStartActionPhase();
    void ShowPreBattleAd();
    void InitBattle();
    void CreatePlayer();
    void CreateNPC();
    void CreateTeam(BattleInformation& side, BattleInformation& otherSide, const TeamIds& ids, const Prefab& fighter,
                    Vec3 spawnPoint);
    void Init2ndTime(bool reinit);
    Routine StartFight();
    void StartFightCallback();
    Routine CRShowNewEnemy();

    /// The fighters who have not appeared in this battle.
    std::vector<int> remainFighters;
    int defeatNumber = 0;
    /// The time to the next step up in damage. There is none while this is not above 0.
    float x2DamageTimeCount = -1;
    float mGlobalDamageModifier = 1;
    bool mIsDecided = false;
};
BOOST_DESCRIBE_STRUCT(BattleManager, (), (P1Indicator, P2Indicator))
