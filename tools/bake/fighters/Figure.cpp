/*
 * Builds a fighter's skeleton by merging the rig, the look's poses and the animations, and then
 * hanging the look's drawings on its slots. PictureSet paints each distinct drawing once and names
 * its sprite, while the skeleton refers to pictures by index. Slots must have their "worn"
 * attachment before Attach can fill it.
 */
#include "bake/fighters/Figure.h"

#include <fmt/format.h>

#include "bake/fighters/CelPainter.h"
#include "platform/skeleton/SkeletonText.h"

namespace Bake {
namespace {

// Animation keys hold whole values, not differences from the setup, so they move along: a shift of
// 3 turns a setup of 10 with keys 10 and 14 into 13 with 13 and 17.
void Offset(SkeletonData& data, int channel, float amount) {
    data.Setup[channel] += amount;
    for (AnimationData& animation : data.Animations) {
        for (ChannelTrack& track : animation.Tracks) {
            if (track.Channel != channel) continue;
            for (float& value : track.Values) value += amount;
        }
    }
}

// Adds one entry per variant, in the order of `variants`, even where nothing is shown, so that an
// entry's position identifies its variant. A drawing for an unknown variant is an error.
void Attach(SkeletonData& data, int slot, const std::vector<std::string>& variants,
            const std::map<std::string, Drawing>& drawings, PictureSet& pictures) {
    for (const auto& [variant, drawing] : drawings) {
        if (!variant.empty() && std::ranges::find(variants, variant) == variants.end()) {
            throw SkeletonError(fmt::format("the slot {} has no variant \"{}\"", data.Slots[slot].Name, variant));
        }
    }
    for (const std::string& variant : variants) {
        const auto drawing = drawings.find(drawings.contains(variant) ? variant : "");
        const bool isShown = drawing != drawings.end() && !drawing->second.empty();
        // The size before the push below is the index the new picture will get.
        data.Slots[slot].Attachments.front().Pictures.push_back(isShown ? static_cast<int>(data.Pictures.size())
                                                                        : NO_INDEX);
        if (isShown) data.Pictures.push_back(pictures.Add(drawing->second));
    }
}

}  // namespace

// The returned reference lasts only until the next new drawing, which may move the entries.
const PictureData& PictureSet::Add(const Drawing& drawing) {
    const auto known = std::ranges::find(mEntries, drawing, &Entry::Source);
    if (known != mEntries.end()) return known->Data;
    CelPicture cel = PaintCel(drawing, mDensity);
    const PictureData data{fmt::format("{}{}", mPrefix, mEntries.size()), cel.Area.Min, cel.Area.Max};
    return mEntries.emplace_back(Entry{drawing, data, std::move(cel.Texels)}).Data;
}

// The picture must come from this set, as the search is expected to succeed.
const Raster& PictureSet::TexelsOf(const PictureData& picture) const {
    return std::ranges::find(mEntries, picture.Sprite, [](const Entry& entry) { return entry.Data.Sprite; })->Texels;
}

SkeletonData BuildFigure(const Look& look, const Wardrobe::Part& rig, const std::vector<Wardrobe::Part>& animations,
                         PictureSet& pictures) {
    SkeletonTextReader reader;
    reader.Read(rig.Text, rig.Source);
    // Read after the rig, whose poses these lines replace.
    reader.Read(look.Poses, "the fighter's poses");
    for (const Wardrobe::Part& file : animations) reader.Read(file.Text, file.Source);
    SkeletonData data = reader.Finish();

    data.Scale *= look.Size;
    for (const auto& [name, shift] : look.BoneShifts) {
        Offset(data, SkeletonData::ChannelOf(data.BoneIndex(name), BoneChannel::X), shift.x);
        Offset(data, SkeletonData::ChannelOf(data.BoneIndex(name), BoneChannel::Y), shift.y);
    }
    for (SlotData& slot : data.Slots) {
        const Look::Drape drape = look.Drapes.contains(slot.Name) ? look.Drapes.at(slot.Name) : Look::Drape{};
        slot.Attachments = {{"worn", {}, drape.Sway, drape.Hang}};
        slot.SetupAttachment = 0;
    }
    for (const auto& [name, drawings] : look.Drawings) {
        const int slot = data.SlotIndex(name);
        Attach(data, slot, reader.VariantsOf(slot), drawings, pictures);
    }
    return data;
}

}  // namespace Bake
