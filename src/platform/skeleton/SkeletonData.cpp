#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

void Check(bool holds, std::string_view owner, std::string_view fault) {
    if (!holds) throw SkeletonError(fmt::format("\"{}\" {}", owner, fault));
}

bool IsIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

bool IsIndexOrNone(int index, std::size_t count) {
    return index == NO_INDEX || IsIndex(index, count);
}

void ValidateBones(const SkeletonData& data) {
    for (std::size_t i = 0; i < data.Bones.size(); ++i) {
        const BoneData& bone = data.Bones[i];
        Check(IsIndexOrNone(bone.Parent, i) && IsIndexOrNone(bone.Frame, i), bone.Name, "hangs from a later bone");
    }
    const std::size_t count = data.Bones.size();
    Check(IsIndexOrNone(data.WindBone, count), "wind", "names no bone");
    for (const ReachData& reach : data.Reaches) {
        Check(IsIndex(reach.Upper, count) && IsIndex(reach.Lower, count) && IsIndex(reach.End, count), "reach",
              "names no bone");
        const BoneData& upper = data.Bones[reach.Upper];
        Check(IsIndex(reach.Target, reach.Upper), upper.Name, "reaches for a later bone");
        Check(data.Bones[reach.Lower].Parent == reach.Upper && data.Bones[reach.End].Parent == reach.Lower &&
                  data.Bones[reach.Lower].Frame == reach.Upper,
              upper.Name, "does not start a chain of three bones");
    }
}

void ValidateSlot(const SkeletonData& data, const SlotData& slot) {
    Check(IsIndex(slot.Bone, data.Bones.size()), slot.Name, "is on no bone");
    Check(IsIndexOrNone(slot.SetupAttachment, slot.Attachments.size()), slot.Name, "starts with no such attachment");
    for (const AttachmentData& attachment : slot.Attachments) {
        for (const int picture : attachment.Pictures) {
            Check(IsIndexOrNone(picture, data.Pictures.size()), attachment.Name, "shows no such picture");
        }
    }
}

void ValidateAnimation(const SkeletonData& data, const AnimationData& animation) {
    Check(!animation.Keys.empty() && animation.Keys.front().Time == 0, animation.Name, "has no key at time 0");
    const auto notLater = [](const PoseKey& first, const PoseKey& second) { return second.Time <= first.Time; };
    Check(std::ranges::adjacent_find(animation.Keys, notLater) == animation.Keys.end(), animation.Name,
          "has keys out of order");
    for (const PoseKey& key : animation.Keys) {
        Check(key.Ease >= KeyEase::Smooth && key.Ease <= KeyEase::Step, animation.Name, "has an unknown ease");
    }
    for (const ChannelTrack& track : animation.Tracks) {
        Check(IsIndex(track.Channel, data.Setup.size()) && track.Values.size() == animation.Keys.size(), animation.Name,
              "has a track that does not fit");
    }
    for (const EventKey& key : animation.Events) {
        Check(IsIndex(key.Event, data.Events.size()) && key.Time >= 0 && key.Time <= animation.Duration(),
              animation.Name, "has an event that does not fit");
    }
}

}  // namespace

int SkeletonData::BoneIndex(std::string_view name) const {
    return RequireName(Bones, name, "bone");
}

int SkeletonData::SlotIndex(std::string_view name) const {
    return RequireName(Slots, name, "slot");
}

const AnimationData& SkeletonData::Animation(std::string_view name) const {
    return Animations[RequireName(Animations, name, "animation")];
}

void SkeletonData::Validate() const {
    Check(Scale > 0, "scale", "is not above 0");
    Check(Setup.size() == (Bones.size() + Slots.size()) * CHANNELS_PER_PART, "setup",
          "does not fit the bones and slots");
    ValidateBones(*this);
    for (const SlotData& slot : Slots) ValidateSlot(*this, slot);
    for (const AnimationData& animation : Animations) ValidateAnimation(*this, animation);
}
