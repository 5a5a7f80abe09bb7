#pragma once

#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/states/BasicState.h"
#include "platform/Scene.h"

class AudioHandle;
class BattleInformation;
class BoxCollider;
class CharacterBlockState;
class CharacterHitState;
class Collider;
class FighterEffectSpam;
class FighterPhysicController;
class GhostEffectSkeleton;
namespace Tessaro::Anim {
class TQBaseAnimator;
}

/// A fighter in a battle: its health, power levels, facing and skeleton, the machine of its states, and the giving and
/// taking of hits. Its KI is its side's. `InitFighter` must be called before anything else.
class BaseCharacter : public Behaviour {
public:
    ~BaseCharacter() override;

    /// The layer of the other side's fighters.
    LayerMask opMask;

    int CharacterId = 0;
    /// Its own side and the other. The battle's manager owns both, and goes with the same scene as the fighter.
    BattleInformation* BattleInfo = nullptr;
    BattleInformation* _opponent = nullptr;

    Handle<Tessaro::Anim::TQBaseAnimator> animator;
    Handle<FighterEffectSpam> effectSpam;
    Handle<GhostEffectSkeleton> ghostEffect;
    Handle<AudioHandle> audioHandle;
    Handle<FighterPhysicController> physicHandler;
    /// Mirrored by its scale while the fighter faces left.
    Handle<SceneObject> bodyTrans;
    /// Switch it with `SetTouchable`.
    Handle<Collider> bodyCollider;
    std::unique_ptr<Controller> inputCtr;

    bool isFacingRight = false;
    /// The counter stance is up.
    bool canCounterAtk = false;

    // Life.

    /// The fighter gets its own copy of the definitions, since skills rewrite hit records.
    virtual void InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                             std::vector<CharacterInfo> powerLevels);
    virtual void StartFight();
    /// Leaves the state as it is.
    virtual void Reborn(float percent);
    virtual void OnWin();
    virtual void OnPause();
    virtual void OnResume();
    /// Puts the fighter far out of the way, where it stays until a state places it.
    void HideCharacter();
    void ShowCharacter();

    /// The other side's fighter on the field.
    BaseCharacter& Opponent() const;
    /// It is not the one whom its side has on the field.
    bool IsAssist() const;
    bool isDead() const { return _isDead; }
    Vec3 Position() const { return Object().Position(); }
    /// Whether blows and skills can touch the body. A dead fighter stays untouchable.
    void SetTouchable(bool touchable);

    // Health, KI and power.

    int HP() const { return _hp; }
    int maxHP() const { return _maxHP; }
    /// At 0 or less the fighter dies, except in training.
    void SetHP(int hp);
    float KI() const;
    float maxKI() const;
    /// Capped above but not below: a caller tests before it pays. The tutorial makes everything free.
    void SetKI(float ki);
    bool IsMaxKi() const { return KI() == maxKI(); }
    virtual void RecoveryKI();
    float damageMultiplier() const { return _damageMultiplier; }

    const CharacterInfo& currentPowerData() const { return levelPowerInfo.at(currentPowerLevel); }
    const CharacterInfo& previousPowerData() const { return levelPowerInfo.at(currentPowerLevel - 1); }
    bool isMaxPowerLevel() const { return currentPowerLevel + 1 == levelPowerInfo.size(); }
    /// False at the top level.
    virtual bool PowerUpLevel();

    // States.

    BasicState* currentState = nullptr;
    std::unique_ptr<BasicState> nullState, idleState, moveState, teleportState, dashState, counterState,
        chargeEnergyState, normalSkillState, ultimateSkillState, superSkillState, deadState, winState, jumpOutState,
        jumpInState;
    std::array<std::unique_ptr<BasicState>, GameConfig::MAX_ATK_COMBO> atkComboState;
    std::unique_ptr<CharacterBlockState> blockState;
    std::unique_ptr<CharacterHitState> hitNormalState, hitHardState;

    StateID stateID() const { return currentState->ID(); }
    /// Refused while dead. If a sequence is queued, its next entry is taken in place of any state but a hit reaction.
    void ChangeState(BasicState& next);
    /// Queues a sequence and starts its first entry.
    void SwitchToMultipleState(std::initializer_list<BasicState*> states);
    void ClearForceState() { mForceStates.clear(); }
    /// 0 in the states that hang in the air, else 1.
    float GravityEfforts() const;

    // The skeleton. An animation that is playing already is not restarted.

    virtual void PlayAnimation(int nameHash, bool loop = false, bool force = false);
    virtual void PlayAnimation(std::string_view name, bool loop = false, bool force = false);
    /// Takes hold of the skeleton: `PlayAnimation` is ignored until `StopCustomAnim`, or the fighter's death.
    virtual void PlayCustomAnimation(int nameHash, bool loop = false, bool force = false);
    virtual void PlayCustomAnimation(std::string_view name, bool loop = false, bool force = false);
    virtual void StopCustomAnim() { mCustomAnimFlow = false; }
    virtual void SetAnimatorStatus(bool enabled);
    float AnimatorNormalizedTime() const;

    // Facing.

    /// Only on the ground.
    virtual void UpdateFacingEnemy();
    /// Anywhere; but `isFacingRight`, and so `GetAtkDirection`, stay as they are.
    virtual void ForceFacingEnemy();
    virtual void StopFacingEnemy();
    virtual Vec2 GetAtkDirection() const;
    /// Level, and zero when the two stand at one x.
    virtual Vec2 GetOpDirection() const;
    /// The world position of an offset whose x points the way that the body faces.
    Vec3 CalculatorSpawnPosition(Vec3 offset) const { return bodyTrans->TransformPoint(offset); }

    // Hits.

    /// The current level's first record with that key, or null. It lasts as long as the fighter.
    HitData* GetHitData(HitDataIndexName key);
    /// Arms the melee hitbox for one blow.
    void SetHitDataIndex(HitDataIndexName key);
    /// The melee hitbox has touched the other side.
    virtual void hitOpponent(Vec3 point);
    /// Guards, counters or suffers a hit. Nothing lands between a battle's end and a revive.
    virtual void OnGetHit(const HitData& hit, Vec3 point);
    virtual void OnGetDame(int dame);
    void CriticalHitCameraEffect();

protected:
    BaseCharacter();

    virtual void MakeFSM();
    virtual void LoadLevelPower();
    virtual void ChangeAnimationController(const std::string& path);
    virtual void OnDead();
    /// What the fall of a side's last fighter does to the battle. The fighter is not yet marked dead.
    virtual void OnLastFighterDown() = 0;
    /// Scales `maxHP`, and fills the health.
    void ScaleMaxHP(float factor);
    void LowerSortingOrder(int amount);

    int _maxHP = 0;
    /// A factor on the health of every level, which a power-up keeps. The HP booster has a rule of its own.
    float _levelHPScale = 1;
    float _damageMultiplier = 1;

private:
    void OnFrame() override;
    void LoadStateData();
    int LevelMaxHP(const CharacterInfo& level) const;
    void SetAnimatorsPlaying(bool playing);
    template <class Name>
    void PlayOnAllAnimators(Name name, bool loop, bool force);
    void Face(bool right);
    void OnAnimationEvent();
    bool IsGuardingAgainst(const HitData& hit) const;
    bool IsCountering(const HitData& hit) const;
    void AnswerWithCounter(const HitData& hit, Vec3 point);
    void Suffer(const HitData& hit, CharacterHitState& reaction);

    std::vector<CharacterInfo> levelPowerInfo;
    std::size_t currentPowerLevel = 0;
    int _hp = 0;
    bool _isDead = false;
    bool _isPause = false;
    /// The queued sequence; the next entry is the last.
    std::vector<BasicState*> mForceStates;

    Handle<SceneObject> mAnimatorHolder;
    /// Further skeletons inside the main one, which play whatever it plays.
    std::vector<Handle<Tessaro::Anim::TQBaseAnimator>> animatorEffects;
    bool mCustomAnimFlow = false;

    Handle<BoxCollider> mHitCollider;
    std::vector<Handle<SceneObject>> mHitObjectList;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;
};
BOOST_DESCRIBE_STRUCT(BaseCharacter, (), (opMask))
