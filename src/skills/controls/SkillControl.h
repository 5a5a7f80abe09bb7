#pragma once

#include "skills/BaseSkill.h"
#include "skills/effects/Sequences.h"

/// A skill that drives its owner through a scripted move. It never removes itself: the state that made it does, and
/// with it go its pending steps, the objects that it keeps and any protection that it gave.
class SkillControl : public BaseSkill {
protected:
    /// Subclasses undo here whatever else they have done to a fighter. The owner may be gone.
    void OnDisable() override;

    void SetOwnerTouchable(bool touchable);
    /// Calls `OnAnimComplete` whenever one of the owner's animations ends, for as long as the control runs.
    void ListenToAnimations();
    virtual void OnAnimComplete(const std::string& /*name*/) {}
    /// Runs a step that much later, unless the control has gone by then.
    void After(float seconds, std::function<void()> step);
    /// Takes the owner along a chain of moves, for as long as the control runs.
    void MoveOwner(std::span<const SequenceMoveData> moves, const std::function<void(int)>& onMoved = nullptr);

    /// Creates an entry's object at a point, aimed at the opponent, and keeps it unless it destroys itself.
    Handle<SceneObject> Create(const Projectile& entry, Vec3 point);
    /// The same at the entry's offset from the owner, and started.
    Handle<BaseSkill> SpawnProjectile(const Projectile& entry);
    void Keep(Handle<SceneObject> object) { bulletList.push_back(object); }
    /// The opponent's position plus an offset; or on its other side, where the arena's end leaves the owner no room.
    Vec3 PlaceByOpponent(Vec3 offset) const;
    /// The same for an offset that facing left mirrors in both axes.
    Vec3 PointByOpponent(Vec3 offset) const;

private:
    std::vector<Handle<SceneObject>> bulletList;
    Handle<Tween::Run> moveSeq;
    bool mShieldsOwner = false;
};

/// Makes its owner untouchable for a time.
class AutoDisableBodyCollider final : public SkillControl {
public:
    float timeToEnableBodyCollider = 0;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AutoDisableBodyCollider, (), (timeToEnableBodyCollider))
