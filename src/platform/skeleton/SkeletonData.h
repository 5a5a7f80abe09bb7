#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

/// A skeleton that cannot be read, or a name that a skeleton does not have.
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The number by which callers may name an animation.
constexpr int AnimationHash(std::string_view name) {
    return HashName(name);
}

/// The index of something absent.
inline constexpr int NO_INDEX = -1;

/// A pose is a flat list of numbers: these five for each bone, then the five of SlotChannel for each slot.
enum class BoneChannel { X, Y, Angle, ScaleX, ScaleY };
enum class SlotChannel { Variant, Red, Green, Blue, Alpha };
inline constexpr int CHANNELS_PER_PART = 5;
using Pose = std::vector<float>;

/// Angles are degrees, counter-clockwise. A bone refers only to bones before it.
struct BoneData {
    std::string Name;
    int Parent = NO_INDEX;
    /// The bone whose turn and scale this one inherits: its parent, or one further up to keep a limb's aim absolute.
    int Frame = NO_INDEX;
};

/// Turns two bones that hang along their -y so that End lands on Target. The joint bends towards +x.
struct ReachData {
    int Upper = NO_INDEX;
    int Lower = NO_INDEX;
    int End = NO_INDEX;
    int Target = NO_INDEX;
};

/// A sprite, and the rectangle that it covers in its bone's space.
struct PictureData {
    std::string Sprite;
    Vec2 Min{};
    Vec2 Max{};
};

struct AttachmentData {
    std::string Name;
    /// A picture, or NO_INDEX, for each variant of the slot.
    std::vector<int> Pictures;
    /// Above 0 the attachment is cloth, whose far end may bend by this many degrees.
    float Sway = 0;
    /// How far cloth keeps its direction when its bone turns: 0 for a stiff plume, 1 for a cape.
    float Hang = 0;
};

/// The game chooses a slot's attachment; animations choose its variant (a fist or a palm) and its colour.
struct SlotData {
    std::string Name;
    int Bone = NO_INDEX;
    bool Additive = false;
    int SetupAttachment = NO_INDEX;
    std::vector<AttachmentData> Attachments;
};

struct EventData {
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

/// How the pose travels from the previous key to this one.
enum class KeyEase { Smooth, Linear, In, Out, Overshoot, Step };

struct PoseKey {
    float Time = 0;
    KeyEase Ease = KeyEase::Smooth;
};

/// One channel's value at every key of its animation.
struct ChannelTrack {
    int Channel = 0;
    std::vector<float> Values;
};

struct EventKey {
    float Time = 0;
    int Event = 0;
};

struct AnimationData {
    std::string Name;
    /// Seconds of the cross-fade into this animation.
    float Fade = 0;
    std::vector<PoseKey> Keys;
    /// Channels without a track keep their setup value.
    std::vector<ChannelTrack> Tracks;
    std::vector<EventKey> Events;

    float Duration() const { return Keys.back().Time; }
};

/// What all copies of one skeleton share. Slots are listed in draw order, from the back.
struct SkeletonData {
    /// Object units per authored unit.
    float Scale = 1;
    /// Cloth stays above y = 0.
    bool HasFloor = false;
    /// The bone whose position is the wind that cloth feels, so that animations can key it.
    int WindBone = NO_INDEX;
    std::vector<BoneData> Bones;
    std::vector<ReachData> Reaches;
    std::vector<PictureData> Pictures;
    std::vector<SlotData> Slots;
    std::vector<EventData> Events;
    std::vector<AnimationData> Animations;
    Pose Setup;

    static int ChannelOf(int bone, BoneChannel channel) { return bone * CHANNELS_PER_PART + static_cast<int>(channel); }
    int ChannelOf(int slot, SlotChannel channel) const {
        return (static_cast<int>(Bones.size()) + slot) * CHANNELS_PER_PART + static_cast<int>(channel);
    }

    /// These throw SkeletonError for an unknown name.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const AnimationData& Animation(std::string_view name) const;

    /// Throws SkeletonError unless every index, length and number is one that the runtime can use unchecked.
    void Validate() const;
};

/// The place in `items` of the one with this Name, or NO_INDEX.
template <class Item>
int IndexOfName(const std::vector<Item>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Name == name) return static_cast<int>(i);
    }
    return NO_INDEX;
}

/// As IndexOfName, but an unknown name is a SkeletonError that calls the item a `kind`.
template <class Item>
int RequireName(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const int index = IndexOfName(items, name);
    if (index == NO_INDEX) throw SkeletonError("no " + std::string(kind) + " is named \"" + std::string(name) + '"');
    return index;
}
