/*
 * Turns a pose, which is a flat list of channel values, into placed bones and then into quads.
 * Apply places the bones in one pass, AdvanceCloth compares their new origins with the last ones
 * to move the cloth, and BuildQuads reads the results without changing them. They are meant to run
 * in that order, since each builds on what the one before it left in the bones or the cloth. Slots
 * and their motions share one index, which is also the draw order.
 */
#include "platform/skeleton/PosedSkeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

namespace {

constexpr float TINY = 1e-9f;
constexpr int CLOTH_CELLS = 6;
/// The wind that cloth feels for each unit per second of its own speed, against a weight of 1.
constexpr float DRAG = 0.4f;
constexpr float STRONGEST_DRAG = 2.2f;

// A bone scaled to nothing on either axis has no inverse, so callers test this before they invert.
bool IsFlat(const glm::mat2& axes) {
    return std::abs(glm::determinant(axes)) < TINY;
}

Vec2 Limited(Vec2 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

/// The angle between two sides of a triangle. Sides that cannot close it lie flat.
float CornerAngle(float first, float second, float opposite) {
    // The law of cosines: sides 3 and 4 opposite 5 give (9 + 16 - 25) / 24 = 0, a right angle. The
    // lower bound on the divisor covers a side of length zero.
    const float cosine = (first * first + second * second - opposite * opposite) / std::max(2 * first * second, TINY);
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

}  // namespace

PosedSkeleton::PosedSkeleton(const SkeletonData& data) : mData(&data), mBones(data.Bones.size()) {
    // The bones must be placed before the motions record their origins, or the first cloth step
    // would see a leap from zero.
    Apply(data.Setup);
    for (const SlotData& slot : data.Slots) {
        mSlots.push_back({slot.SetupAttachment});
        mMotions.push_back({{}, mBones[slot.Bone].Origin});
    }
}

void PosedSkeleton::ClearAttachments() {
    for (SkeletonSlot& slot : mSlots) slot.Attachment = NO_INDEX;
}

void PosedSkeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = mData->SlotIndex(slot);
    // The index counts within this slot's own attachments and means nothing for another slot.
    mSlots[index].Attachment = RequireName(mData->Slots[index].Attachments, attachment, "attachment");
}

Vec2 PosedSkeleton::PositionOf(int bone) const {
    return {mPose[SkeletonData::ChannelOf(bone, BoneChannel::X)], mPose[SkeletonData::ChannelOf(bone, BoneChannel::Y)]};
}

void PosedSkeleton::Apply(const Pose& pose) {
    // A copy, because Reach overwrites angles in it.
    mPose = pose;
    const BonePlace object{glm::mat2(mData->Scale)};
    // One pass suffices only if a bone's parent, its frame and the target of its reach have lower
    // indices; otherwise it would use their places from the previous pose.
    for (int index = 0; index < std::ssize(mBones); ++index) {
        const BoneData& bone = mData->Bones[index];
        const glm::mat2& frame = (bone.Frame == NO_INDEX ? object : mBones[bone.Frame]).Axes;
        // The origin comes from the parent but the axes come from the frame, so a bone can hang on
        // one bone and turn with another.
        mBones[index].Origin = (bone.Parent == NO_INDEX ? object : mBones[bone.Parent]).Carry(PositionOf(index));
        for (const ReachData& reach : mData->Reaches) {
            // Needs this bone's origin, and must come before its angle is read below. The lower
            // bone's angle, set at the same time, is read when the loop gets to that bone.
            if (reach.Upper == index) Reach(reach, frame);
        }
        const auto value = [&](BoneChannel channel) { return mPose[SkeletonData::ChannelOf(index, channel)]; };
        const float angle = glm::radians(value(BoneChannel::Angle));
        const Vec2 right(std::cos(angle), std::sin(angle));
        const Vec2 up(-right.y, right.x);
        mBones[index].Axes = frame * glm::mat2(right * value(BoneChannel::ScaleX), up * value(BoneChannel::ScaleY));
    }
}

void PosedSkeleton::Reach(const ReachData& reach, const glm::mat2& frame) {
    // Without an inverse the target cannot be brought into the frame, so the pose's own angles
    // stay.
    if (IsFlat(frame)) return;
    const Vec2 gap = glm::inverse(frame) * (mBones[reach.Target].Origin - mBones[reach.Upper].Origin);
    const float distance = glm::length(gap);
    const float upper = glm::length(PositionOf(reach.Lower));
    const float lower = glm::length(PositionOf(reach.End));
    constexpr float STRAIGHT = 180;
    // Solves the triangle of the two bones and the target, with angle 0 pointing straight down.
    // For lengths 3 and 4 and a target 5 below, the upper bone turns 0 + 53.13 degrees and the
    // lower one 90 - 180 = -90, which brings the end to the target. If the target is too far, the
    // corners become 0 and 180, and the limb stretches straight towards it.
    mPose[SkeletonData::ChannelOf(reach.Upper, BoneChannel::Angle)] =
        glm::degrees(std::atan2(gap.x, -gap.y)) + CornerAngle(upper, distance, lower);
    mPose[SkeletonData::ChannelOf(reach.Lower, BoneChannel::Angle)] = CornerAngle(upper, lower, distance) - STRAIGHT;
}

const AttachmentData* PosedSkeleton::AttachmentOf(int slot) const {
    const int attachment = mSlots[slot].Attachment;
    return attachment == NO_INDEX ? nullptr : &mData->Slots[slot].Attachments[attachment];
}

int PosedSkeleton::PictureOf(int slot) const {
    const AttachmentData* attachment = AttachmentOf(slot);
    const float variant = mPose[mData->ChannelOf(slot, SlotChannel::Variant)];
    // The variant is cut to a whole number: with two pictures 1.9 shows the second, while 2 or a
    // negative value shows none.
    const bool exists = attachment && variant >= 0 && variant < static_cast<float>(attachment->Pictures.size());
    return exists ? attachment->Pictures[static_cast<std::size_t>(variant)] : NO_INDEX;
}

void PosedSkeleton::AdvanceCloth(float seconds, Vec2 travel) {
    // The velocity below divides by the time, and the component also moves by 0 seconds when it
    // starts.
    if (seconds <= 0) return;
    const Vec2 wind = mData->WindBone == NO_INDEX ? Vec2(0) : PositionOf(mData->WindBone);
    for (int slot = 0; slot < std::ssize(mSlots); ++slot) {
        const BonePlace& bone = mBones[mData->Slots[slot].Bone];
        SlotMotion& motion = mMotions[slot];
        const Vec2 velocity = (bone.Origin - motion.LastOrigin + travel) / seconds;
        // Updated before the skips below, so that a slot hidden for a while does not see one huge
        // leap when it reappears.
        motion.LastOrigin = bone.Origin;

        const int picture = PictureOf(slot);
        if (picture == NO_INDEX || AttachmentOf(slot)->Sway <= 0 || IsFlat(bone.Axes)) continue;
        const AttachmentData& cloth = *AttachmentOf(slot);
        // Twice the picture's centre; only its direction from the bone is used.
        const Vec2 middle = mData->Pictures[picture].Min + mData->Pictures[picture].Max;
        const Vec2 lie = middle / std::max(glm::length(middle), TINY);
        // The root of the determinant cancels an even scale and leaves the turn: for a bone scaled
        // by 2 the inverse halves and the root of 4 doubles again.
        const glm::mat2 toBone = glm::inverse(bone.Axes) * std::sqrt(std::abs(glm::determinant(bone.Axes)));
        // Cloth feels its own movement as wind from the front. A speed of 10 would give 4 and is
        // cut to 2.2, so a sudden jump cannot fling it about.
        const Vec2 air = wind - Limited(velocity * DRAG, STRONGEST_DRAG);
        // At a hang of 0 the weight follows the bone and keeps the cloth as drawn; at 1 it keeps
        // its direction in the skeleton's space while the bone turns.
        const Vec2 pull = glm::mix(lie, toBone * lie, cloth.Hang) + toBone * air;
        motion.Bend.Advance(seconds, lie, pull, cloth.Sway, static_cast<float>(slot));
    }
}

void PosedSkeleton::BuildQuads(float zSpacing, std::vector<SkeletonQuad>& quads) const {
    quads.clear();
    for (int slot = 0; slot < std::ssize(mSlots); ++slot) {
        const auto value = [&](SlotChannel channel) {
            // Easing with overshoot can carry a colour outside 0 to 1.
            return std::clamp(mPose[mData->ChannelOf(slot, channel)], 0.f, 1.f);
        };
        SkeletonQuad quad;
        quad.Picture = PictureOf(slot);
        quad.Color = {value(SlotChannel::Red), value(SlotChannel::Green), value(SlotChannel::Blue),
                      value(SlotChannel::Alpha)};
        if (quad.Picture == NO_INDEX || quad.Color.a <= 0) continue;
        quad.Depth = zSpacing * static_cast<float>(slot) + mSlots[slot].AdditionalZSpacing;
        quad.Additive = mData->Slots[slot].Additive;
        if (AttachmentOf(slot)->Sway > 0) {
            AddClothQuads(slot, quad, quads);
            continue;
        }
        const PictureData& picture = mData->Pictures[quad.Picture];
        const BonePlace& bone = mBones[mData->Slots[slot].Bone];
        quad.Corners = {bone.Carry(picture.Min), bone.Carry({picture.Max.x, picture.Min.y}), bone.Carry(picture.Max),
                        bone.Carry({picture.Min.x, picture.Max.y})};
        quads.push_back(quad);
    }
}

void PosedSkeleton::AddClothQuads(int slot, SkeletonQuad quad, std::vector<SkeletonQuad>& quads) const {
    const PictureData& picture = mData->Pictures[quad.Picture];
    const BonePlace& bone = mBones[mData->Slots[slot].Bone];
    // The distance of the farthest corner: a picture from (-1, -4) to (3, 0) gives 5. No point
    // then lies beyond the full length in Bend.
    const float length = std::max(glm::length(glm::max(glm::abs(picture.Min), glm::abs(picture.Max))), TINY);
    const auto share = [](int column, int row) { return Vec2(column, row) / float{CLOTH_CELLS}; };

    // Neighbouring cells share these points, so no gaps open between them as the cloth bends.
    std::array<std::array<Vec2, CLOTH_CELLS + 1>, CLOTH_CELLS + 1> grid{};
    for (int row = 0; row <= CLOTH_CELLS; ++row) {
        for (int column = 0; column <= CLOTH_CELLS; ++column) {
            Vec2& point = grid[row][column];
            point =
                bone.Carry(mMotions[slot].Bend.Bend(glm::mix(picture.Min, picture.Max, share(column, row)), length));
            // The floor is at height 0 of the skeleton's space, and cloth spreads along it instead
            // of sinking through.
            if (mData->HasFloor) point.y = std::max(point.y, 0.f);
        }
    }
    for (int row = 0; row < CLOTH_CELLS; ++row) {
        for (int column = 0; column < CLOTH_CELLS; ++column) {
            quad.Corners = {grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]};
            quad.From = share(column, row);
            quad.To = share(column + 1, row + 1);
            quads.push_back(quad);
        }
    }
}
