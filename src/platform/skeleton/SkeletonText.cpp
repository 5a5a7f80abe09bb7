#include "platform/skeleton/SkeletonText.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/skeleton/WordLines.h"

namespace {

constexpr float DEFAULT_FADE = 0.07f;

const std::map<std::string_view, KeyEase> EASES = {
    {"linear", KeyEase::Linear},       {"in", KeyEase::In},     {"out", KeyEase::Out},
    {"overshoot", KeyEase::Overshoot}, {"step", KeyEase::Step},
};

}  // namespace

void SkeletonTextReader::Read(std::string_view text, std::string_view source) {
    ForEachWordLine(text, source, [this](Words& words) { ReadLine(words); });
    EndAnimation();
}

SkeletonData SkeletonTextReader::Finish() {
    mData.Validate();
    return std::move(mData);
}

void SkeletonTextReader::ReadLine(Words& words) {
    if (std::isdigit(static_cast<unsigned char>(words.Peek().front()))) return ReadKey(words.TakeNumber(), words);
    EndAnimation();
    if (words.TakeIf("bone")) return ReadBone(words);
    if (words.TakeIf("slot")) return ReadSlot(words);
    if (words.TakeIf("attachment")) return ReadAttachment(words);
    if (words.TakeIf("event")) return ReadEvent(words);
    if (words.TakeIf("animation")) return BeginAnimation(words);
    if (words.TakeIf("pose")) {
        const std::string name(words.Take());
        Changes changes;
        while (!words.IsEmpty()) AddChanges(words.Take(), changes);
        mPoses[name] = std::move(changes);
    } else if (words.TakeIf("reach")) {
        const auto bone = [&] { return mData.BoneIndex(words.Take()); };
        mData.Reaches.push_back({bone(), bone(), bone(), bone()});
    } else if (words.TakeIf("scale")) {
        mData.Scale = words.TakeNumber();
    } else if (words.TakeIf("wind")) {
        mData.WindBone = mData.BoneIndex(words.Take());
    } else if (words.TakeIf("floor")) {
        mData.HasFloor = true;
    }
}

void SkeletonTextReader::ReadBone(Words& words) {
    // Slots' channels follow the bones', so another bone would shift every channel already handed out.
    if (!mData.Slots.empty()) throw SkeletonError("bones must come before slots");
    BoneData bone{std::string(words.Take())};
    if (words.TakeIf("on")) bone.Parent = mData.BoneIndex(words.Take());
    const Vec2 place = words.TakeIf("at") ? words.TakePoint() : Vec2(0);
    const float angle = words.TakeIf("angle") ? words.TakeNumber() : 0;
    bone.Frame = words.TakeIf("frame") ? mData.BoneIndex(words.Take()) : bone.Parent;
    mData.Bones.push_back(std::move(bone));
    mData.Setup.insert(mData.Setup.end(), {place.x, place.y, angle, 1, 1});
}

void SkeletonTextReader::ReadSlot(Words& words) {
    SlotData& slot = mData.Slots.emplace_back();
    slot.Name = words.Take();
    if (!words.TakeIf("on")) throw SkeletonError("a slot must be \"on\" a bone");
    slot.Bone = mData.BoneIndex(words.Take());
    slot.Additive = words.TakeIf("additive");
    const Vec4 color = words.TakeIf("color") ? ParseHexColor(words.Take()) : Vec4(1);
    mData.Setup.insert(mData.Setup.end(), {0, color.r, color.g, color.b, color.a});

    std::vector<std::string>& variants = mVariants.emplace_back();
    if (words.TakeIf("variants")) {
        while (!words.IsEmpty()) variants.emplace_back(words.Take());
    }
    if (variants.empty()) variants.emplace_back();
}

void SkeletonTextReader::ReadAttachment(Words& words) {
    if (mData.Slots.empty()) throw SkeletonError("an attachment must follow its slot");
    SlotData& slot = mData.Slots.back();
    slot.SetupAttachment = 0;
    AttachmentData& attachment = slot.Attachments.emplace_back();
    attachment.Name = words.Take();
    const Vec2 half = words.TakePoint() / 2.f;
    const Vec2 centre = words.TakeIf("at") ? words.TakePoint() : Vec2(0);
    if (words.TakeIf("sway")) attachment.Sway = words.TakeNumber();
    while (attachment.Pictures.size() < mVariants.back().size()) {
        attachment.Pictures.push_back(static_cast<int>(mData.Pictures.size()));
        mData.Pictures.push_back({std::string(words.Take()), centre - half, centre + half});
    }
}

void SkeletonTextReader::ReadEvent(Words& words) {
    EventData& event = mData.Events.emplace_back();
    event.Name = words.Take();
    if (!words.IsEmpty()) event.Int = static_cast<int>(words.TakeNumber());
    if (!words.IsEmpty()) event.Float = words.TakeNumber();
    event.String = words.TakeRest();
}

void SkeletonTextReader::BeginAnimation(Words& words) {
    const std::string_view name = words.Take();
    if (IndexOfName(mData.Animations, name) != NO_INDEX) throw SkeletonError("the animation is defined twice");
    AnimationData& animation = mData.Animations.emplace_back();
    animation.Name = name;
    animation.Fade = words.TakeIf("fade") ? words.TakeNumber() : DEFAULT_FADE;
    mIsInAnimation = true;
}

void SkeletonTextReader::ReadKey(float time, Words& words) {
    if (!mIsInAnimation) throw SkeletonError("a key must follow its animation");
    AnimationData& animation = mData.Animations.back();
    PoseKey& key = animation.Keys.emplace_back(PoseKey{time});
    Changes changes;
    while (!words.IsEmpty()) {
        const std::string_view word = words.Take();
        if (const auto ease = EASES.find(word); ease != EASES.end()) {
            key.Ease = ease->second;
        } else if (word.starts_with('!')) {
            animation.Events.push_back({time, RequireName(mData.Events, word.substr(1), "event")});
        } else {
            AddChanges(word, changes);
        }
    }
    Pose pose = mKeyPoses.empty() ? mData.Setup : mKeyPoses.back();
    for (const Change& change : changes) {
        pose[change.Channel] = change.Value + (change.IsRelative ? pose[change.Channel] : 0);
    }
    mKeyPoses.push_back(std::move(pose));
}

void SkeletonTextReader::EndAnimation() {
    for (int channel = 0; mIsInAnimation && channel < std::ssize(mData.Setup); ++channel) {
        const auto differs = [&](const Pose& pose) { return pose[channel] != mData.Setup[channel]; };
        if (std::ranges::none_of(mKeyPoses, differs)) continue;
        ChannelTrack& track = mData.Animations.back().Tracks.emplace_back();
        track.Channel = channel;
        for (const Pose& pose : mKeyPoses) track.Values.push_back(pose[channel]);
    }
    mKeyPoses.clear();
    mIsInAnimation = false;
}

void SkeletonTextReader::AddChanges(std::string_view word, Changes& changes) const {
    const bool isRelative = word.starts_with('~');
    if (isRelative) word.remove_prefix(1);
    const std::size_t split = word.find_first_of("=@*:%#");
    if (split == std::string_view::npos) {
        const auto pose = mPoses.find(word);
        if (pose == mPoses.end()) throw SkeletonError(fmt::format("no pose is named \"{}\"", word));
        changes.insert(changes.end(), pose->second.begin(), pose->second.end());
        return;
    }

    const std::string_view name = word.substr(0, split);
    const std::string_view value = word.substr(split + 1);
    const char sign = word[split];
    if (sign == '=' || sign == '@' || sign == '*') {
        return AddBoneChanges(mData.BoneIndex(name), sign, ParseNumbers(value), isRelative, changes);
    }
    // A slot without a name stands for them all, which is how a whole skeleton fades.
    const int first = name.empty() ? 0 : mData.SlotIndex(name);
    const int end = name.empty() ? static_cast<int>(mData.Slots.size()) : first + 1;
    for (int slot = first; slot < end; ++slot) {
        if (sign == '%') {
            changes.push_back({mData.ChannelOf(slot, SlotChannel::Alpha), ParseNumber(value), isRelative});
        } else if (sign == '#') {
            const Vec4 color = ParseHexColor(word.substr(split));
            const int red = mData.ChannelOf(slot, SlotChannel::Red);
            changes.insert(changes.end(), {{red, color.r}, {red + 1, color.g}, {red + 2, color.b}});
        } else {
            const std::vector<std::string>& variants = mVariants[slot];
            const auto variant = std::ranges::find(variants, value);
            if (variant == variants.end()) throw SkeletonError(fmt::format("no variant is named \"{}\"", value));
            changes.push_back(
                {mData.ChannelOf(slot, SlotChannel::Variant), static_cast<float>(variant - variants.begin())});
        }
    }
}

void SkeletonTextReader::AddBoneChanges(int bone, char sign, const std::vector<float>& numbers, bool isRelative,
                                        Changes& changes) const {
    const auto offset = [&](int ofBone, BoneChannel which, float amount) {
        const int channel = SkeletonData::ChannelOf(ofBone, which);
        changes.push_back({channel, amount + (isRelative ? 0 : mData.Setup[channel]), isRelative});
    };
    if (sign == '=') {
        for (int link = 0; link < std::ssize(numbers); ++link) {
            const int turned = bone + link;
            if (link > 0 && (turned >= std::ssize(mData.Bones) || mData.Bones[turned].Parent != turned - 1)) {
                throw SkeletonError("there are more angles than bones in the chain");
            }
            offset(turned, BoneChannel::Angle, numbers[link]);
        }
    } else if (sign == '@') {
        if (numbers.size() != 2) throw SkeletonError("a place takes two numbers");
        offset(bone, BoneChannel::X, numbers[0]);
        offset(bone, BoneChannel::Y, numbers[1]);
    } else {
        if (numbers.size() > 2) throw SkeletonError("a scale takes one number or two");
        changes.push_back({SkeletonData::ChannelOf(bone, BoneChannel::ScaleX), numbers.front(), isRelative});
        changes.push_back({SkeletonData::ChannelOf(bone, BoneChannel::ScaleY), numbers.back(), isRelative});
    }
}

SkeletonData ReadSkeletonText(std::string_view text, std::string_view source) {
    SkeletonTextReader reader;
    reader.Read(text, source);
    try {
        return reader.Finish();
    } catch (const SkeletonError& error) {
        throw SkeletonError(fmt::format("{}: {}", source, error.what()));
    }
}
