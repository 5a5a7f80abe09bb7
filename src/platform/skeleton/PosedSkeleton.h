#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat2x2.hpp>

#include "platform/skeleton/Cloth.h"
#include "platform/skeleton/SkeletonData.h"

/// Where a bone is, in the space of the skeleton's object.
struct BonePlace {
    glm::mat2 Axes{1};
    Vec2 Origin{};

    Vec2 Carry(Vec2 point) const { return Origin + Axes * point; }
};

/// One skeleton's own state of a slot.
struct SkeletonSlot {
    int Attachment = NO_INDEX;
    /// Added to the depth that the slot has from its place in the draw order.
    float AdditionalZSpacing = 0;
};

/// A piece of a picture, ready to draw. Cloth is cut into several; anything else is one.
struct SkeletonQuad {
    int Picture = NO_INDEX;
    /// Bottom left, bottom right, top right and top left, in the space of the skeleton's object.
    std::array<Vec2, 4> Corners{};
    /// The part of the picture that is shown: (0, 0) is its bottom left and (1, 1) its top right.
    Vec2 From{0};
    Vec2 To{1};
    Vec4 Color{1};
    float Depth = 0;
    bool Additive = false;
};

/// One copy of a skeleton: turns poses into placed bones and quads. The data must outlive it.
class PosedSkeleton {
public:
    explicit PosedSkeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *mData; }
    const BonePlace& Bone(int index) const { return mBones.at(index); }
    /// In draw order, as the data's slots are.
    std::span<SkeletonSlot> Slots() { return mSlots; }

    void ClearAttachments();
    /// Throws SkeletonError for an unknown slot or attachment.
    void SetAttachment(std::string_view slot, std::string_view attachment);

    void Apply(const Pose& pose);
    /// Lets cloth catch up with the pose. `travel` is how far the whole object has moved, in its own space.
    void AdvanceCloth(float seconds, Vec2 travel);

    /// Replaces the content of `quads`, back to front.
    void BuildQuads(float zSpacing, std::vector<SkeletonQuad>& quads) const;

private:
    struct SlotMotion {
        Cloth Bend;
        Vec2 LastOrigin{};
    };

    Vec2 PositionOf(int bone) const;
    void Reach(const ReachData& reach, const glm::mat2& frame);
    const AttachmentData* AttachmentOf(int slot) const;
    int PictureOf(int slot) const;
    void AddClothQuads(int slot, SkeletonQuad quad, std::vector<SkeletonQuad>& quads) const;

    const SkeletonData* mData;
    Pose mPose;
    std::vector<BonePlace> mBones;
    std::vector<SkeletonSlot> mSlots;
    std::vector<SlotMotion> mMotions;
};
