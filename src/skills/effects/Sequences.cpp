/*
 * Turns a list of offsets into one tween sequence, whose targets are all fixed when the chain is
 * built.
 */
#include "skills/effects/Sequences.h"

REGISTER_COMPONENT(SequenceMoveFX)

Handle<Tween::Run> PlayMoveChain(SceneObject& object, std::span<const SequenceMoveData> moves,
                                 const std::function<void()>& onUpdate, const std::function<void(int)>& onMoved) {
    if (moves.empty()) return nullptr;
    Tween chain = Tween::Sequence(object);
    Vec3 end = object.Position();
    for (int step = 0; const SequenceMoveData& move : moves) {
        // Offsets add up: from x = 1, moves of 2 and 3 end at 3 and 6.
        end += move.MoveOffset;
        chain.Append(Tween::Move(object, end, move.MoveTime)
                         .WithDelay(move.DelayTime)
                         .OnUpdate(onUpdate)
                         .OnComplete([onMoved, step = step++] {
                             if (onMoved) onMoved(step);
                         }));
    }
    return std::move(chain).Play();
}
