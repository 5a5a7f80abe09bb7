#pragma once

#include "skills/controls/SkillControl.h"
#include "skills/effects/Sequences.h"

class SpriteRenderer;

/// A move that is a playlist of the owner's animations, with something done at the beginning or the end of certain
/// steps. It reports no end.
class PlaylistControl : public SkillControl {
public:
    /// A step whose name has fewer than two letters plays nothing.
    std::vector<SequenceAnimData> AnimPlayList;
    /// How far from the opponent the owner appears.
    float EnemyOffset = 0;

    void StartSkill(BaseCharacter& caster) override;

protected:
    virtual void OnAnimBegin(int step) = 0;
    virtual void OnAnimComplete(int step) = 0;
    using SkillControl::OnAnimComplete;

    /// Puts the owner that far from the opponent, towards the middle of the screen.
    void AppearBeside(float distance) const;
    /// Starts an area on a victim, and makes it follow.
    void Pin(const Prefab& area, BaseCharacter& victim, Vec3 point) const;

private:
    Routine CRUpdateSkill();
};
BOOST_DESCRIBE_STRUCT(PlaylistControl, (), (AnimPlayList, EnemyOffset))

/// Twice appears beside the opponent and strikes: first pinning a flurry on it, then with the big hit.
class TimeBreakControl final : public PlaylistControl {
public:
    /// Carries a `DelayMultiHitSkill`.
    Prefab NormalHitEffect;
    /// Only a picture: it is not started.
    Projectile HardHitEffect;

private:
    void OnAnimBegin(int step) override;
    void OnAnimComplete(int step) override;
    void TeleportToEnemy() const;
    /// Gives the fighter that was hit, or null.
    Handle<BaseCharacter> StrikeAhead(const HitData* record) const;
};
BOOST_DESCRIBE_STRUCT(TimeBreakControl, (PlaylistControl), (NormalHitEffect, HardHitEffect))

/// Glows, passes through the opponent, holds it in a flurry, and turns to fire a beam.
class UltraInstictControl final : public PlaylistControl {
public:
    /// Carries a `DelayMultiHitSkill`.
    Prefab HitEffect;
    Projectile KameSkillData;
    /// How long the sprites on the owner's skeleton whose names end in "white tex" take to light up.
    float WhiteEffectTime = 0.5f;
    std::string CustomHurtAnimation;

    void StartSkill(BaseCharacter& caster) override;
    /// The ultimate's taps and its wait in a clash concern the beam that the move ends with.
    void OwnerPushSpeed(float speed) override;
    bool IsClashUndecided() const override { return mKameSkill && mKameSkill->IsClashUndecided(); }

private:
    void OnAnimBegin(int step) override;
    void OnAnimComplete(int step) override;
    void OnLateFrame() override;
    void OnDisable() override;
    void TeleportPassEnemy() const { AppearBeside(-EnemyOffset); }
    void ReleaseVictim();
    void SetGlow(float alpha) const;

    std::vector<Handle<SpriteRenderer>> mUltraWhiteEffects;
    float mUltraWhiteEffectTime = 0;
    Handle<BaseCharacter> mHitCharacter;
    Handle<BaseSkill> mKameSkill;
};
BOOST_DESCRIBE_STRUCT(UltraInstictControl, (PlaylistControl),
                      (HitEffect, KameSkillData, WhiteEffectTime, CustomHurtAnimation))
