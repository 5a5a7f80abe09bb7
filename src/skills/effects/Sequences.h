#pragma once

#include "platform/Scene.h"
#include "platform/Tween.h"

/// One step of a playlist of a fighter's animations. It ends by `PlayTime`, however long its animation is.
struct SequenceAnimData {
    float DelayTime = 0;
    std::string AnimName;
    float PlayTime = 1;
};
BOOST_DESCRIBE_STRUCT(SequenceAnimData, (), (DelayTime, AnimName, PlayTime))

/// One step of a chain of moves, each from where the one before ended. The offset is in the world, and not mirrored.
struct SequenceMoveData {
    float DelayTime = 0;
    Vec3 MoveOffset;
    float MoveTime = 1;
};
BOOST_DESCRIBE_STRUCT(SequenceMoveData, (), (DelayTime, MoveOffset, MoveTime))

/// Plays a chain on an object, from where that is now. `onUpdate` runs in every frame of a move, and `onMoved` with the
/// number of each move that ends.
Handle<Tween::Run> PlayMoveChain(SceneObject& object, std::span<const SequenceMoveData> moves,
                                 const std::function<void()>& onUpdate = nullptr,
                                 const std::function<void(int)>& onMoved = nullptr);

/// Plays a chain of moves on its own object.
class SequenceMoveFX final : public Component {
public:
    std::vector<SequenceMoveData> MoveData;

private:
    void OnStart() override { PlayMoveChain(Object(), MoveData); }
};
BOOST_DESCRIBE_STRUCT(SequenceMoveFX, (), (MoveData))
