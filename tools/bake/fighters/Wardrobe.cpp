/*
 * Reads a library of named parts and dresses a fighter in them for one power level. A dresser
 * walks the fighter's lines and, at each "wear", the lines of the part worn, passing down a copy
 * of the placement, slots and recolourings. Shapes are gathered as strokes on the way. Only when
 * every line has been read are colours looked up, fits applied and strokes composed into one
 * drawing per slot and variant.
 */
#include "bake/fighters/Wardrobe.h"

#include <cctype>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/WordLines.h"

namespace Bake {
namespace {

// Limits two chains: parts that wear parts, with the fighter itself as the first level, and
// colours that are named after other colours.
constexpr int DEEPEST_NESTING = 8;
// The share of the way to white: a channel of 0.5 becomes 0.7.
constexpr float LIGHTEN_SHARE = 0.4f;
constexpr Vec4 DARKENING{0.62f, 0.58f, 0.7f, 1};

const std::map<std::string_view, ShapeKind> SHAPE_KINDS = {
    {"solid", ShapeKind::Solid}, {"open", ShapeKind::Open}, {"socket", ShapeKind::Socket},
    {"paint", ShapeKind::Paint}, {"tone", ShapeKind::Tone}, {"shade", ShapeKind::Shade},
    {"flat", ShapeKind::Flat},   {"spot", ShapeKind::Spot}, {"glow", ShapeKind::Glow},
};

using Names = std::map<std::string, std::string, std::less<>>;

// Without the sign, the whole word comes first and the second string is empty, which callers take
// to mean that nothing was given.
std::pair<std::string, std::string> SplitAt(std::string_view word, char sign) {
    const std::size_t split = word.find(sign);
    return {std::string(word.substr(0, split)), std::string(split == word.npos ? "" : word.substr(split + 1))};
}

/// "head,arm*" gives head, armN and armF.
std::vector<std::string> SlotsOf(std::string_view list) {
    std::vector<std::string> slots;
    for (const auto item : std::views::split(list, ',')) {
        const std::string slot(item.begin(), item.end());
        // Text after the star is kept, so "arm*:bent" gives "armN:bent" and "armF:bent".
        const auto [before, after] = SplitAt(slot, '*');
        if (before == slot) {
            slots.push_back(slot);
        } else {
            slots.insert(slots.end(), {before + 'N' + after, before + 'F' + after});
        }
    }
    return slots;
}

/// How one part is being worn, and where its next shape goes.
struct Wearing {
    Names Recolors;
    Affine Placement;
    std::vector<std::string> Slots;
    /// The wearer chose the slots, so the part's own choice is ignored.
    bool IsMoved = false;
    bool IsUnder = false;
    int Depth = 0;
    int Id = 0;

    /// "trim-" becomes "gold-" where trim is recoloured gold.
    std::string Recolored(std::string_view color) const {
        // Only the name is looked up; the signs behind it are put back after the replacement.
        const std::string_view name = color.substr(0, color.find_first_of("+-"));
        const auto other = Recolors.find(name);
        return other == Recolors.end() ? std::string(color) : other->second + std::string(color.substr(name.size()));
    }
};

class Dresser {
public:
    Dresser(const Wardrobe& wardrobe, int level) : mWardrobe(wardrobe), mLevel(level) {}

    // `wearing` is taken by value: an "on" line holds for the lines below it in this part, but
    // does not leak back to the wearer.
    void Follow(const Wardrobe::Part& part, Wearing wearing) {
        if (++wearing.Depth > DEEPEST_NESTING) throw SkeletonError("a part wears itself");
        // Each wearing has its own number, even of the same part, so that `Compose` can tell whose
        // body a coat belongs to.
        wearing.Id = ++mWornCount;
        ForEachWordLine(part.Text, part.Source, [&](Words& words) { FollowLine(words, wearing); });
    }

    Look Finish() {
        // `merge` leaves out names that the palette already has, so the fighter's own colours win.
        // It must come before `Compose`, which looks colours up in the palette alone.
        mPalette.merge(mDefaultColors);
        std::set<std::pair<std::string, std::string>> pictures;
        for (const Stroke& stroke : mStrokes) pictures.emplace(stroke.Slot, stroke.Variant);
        for (const auto& [slot, variant] : pictures) mLook.Drawings[slot][variant] = Compose(slot, variant);
        // Moves the look out, so a dresser can finish only once.
        return std::move(mLook);
    }

private:
    /// A shape as it was written. Colours and fits are settled at the end, so their lines may stand anywhere.
    struct Stroke {
        std::string Slot;
        std::string Variant;
        ShapeKind Kind;
        std::string ColorName;
        Outline Edge;
        bool IsUnder;
        int WearingId;
    };

    bool AppliesAtLevel(Words& words) const {
        if (!words.Peek().starts_with('@')) return true;
        // The levels are single digits in one word: "@13" keeps the line for levels 1 and 3. A
        // line without the word holds at every level.
        const std::string_view levels = words.Take();
        return levels.find(static_cast<char>('0' + mLevel)) != levels.npos;
    }

    void FollowLine(Words& words, Wearing& wearing) {
        if (!AppliesAtLevel(words)) {
            words.TakeRest();
        } else if (const auto kind = SHAPE_KINDS.find(words.Peek()); kind != SHAPE_KINDS.end()) {
            words.Take();
            // A shade has no colour word in its line. Its "ink" can still be recoloured like any
            // other name.
            const std::string_view color = kind->second == ShapeKind::Shade ? "ink" : words.Take();
            AddStroke(wearing, kind->second, color, ReadOutline(words, true));
        } else if (words.TakeIf("line")) {
            const std::string_view color = words.Take();
            const float width = words.TakeNumber();
            AddStroke(wearing, ShapeKind::Flat, color, BrushStroke(ReadOutline(words, false), width));
        } else if (words.TakeIf("horn")) {
            // Drawn like a "line", but as a solid shape instead of a flat one.
            const std::string_view color = words.Take();
            const float width = words.TakeNumber();
            AddStroke(wearing, ShapeKind::Solid, color, BrushStroke(ReadOutline(words, false), width));
        } else if (words.TakeIf("on")) {
            ChooseSlots(words, wearing);
        } else if (words.TakeIf("wear")) {
            while (!words.IsEmpty()) Wear(words, wearing);
        } else {
            // `Follow` has raised the depth to 1 for the fighter's own lines, and further for
            // those of parts.
            FollowSetting(words, wearing.Depth == 1);
        }
    }

    void FollowSetting(Words& words, bool isFightersOwn) {
        if (words.TakeIf("color")) {
            while (!words.IsEmpty()) {
                const auto [name, value] = SplitAt(words.Take(), '=');
                (isFightersOwn ? mPalette : mDefaultColors)[name] = value;
            }
        } else if (words.TakeIf("fit")) {
            const std::vector<std::string> slots = SlotsOf(words.Take());
            const Vec2 scale = words.TakePoint();
            // A later "fit" for the same slot replaces the earlier one. It scales the finished
            // shape, after the placement of the part.
            for (const std::string& slot : slots) mFits[slot] = Affine::From({}, 0, scale);
        } else if (words.TakeIf("shift")) {
            const std::string bone(words.Take());
            mLook.BoneShifts[bone] = words.TakePoint();
        } else if (words.TakeIf("size")) {
            mLook.Size = words.TakeNumber();
        } else if (words.TakeIf("levels")) {
            mLook.LevelCount = static_cast<int>(words.TakeNumber());
        } else if (words.Peek() == "pose") {
            // The word was only peeked at, so the stored line still begins with "pose". Poses add
            // up, whereas the settings above overwrite.
            mLook.Poses += fmt::format("{}\n", words.TakeRest());
        }
    }

    void ChooseSlots(Words& words, Wearing& wearing) {
        const std::string_view slots = words.Take();
        // The slots are read even if they are ignored, so that "under" and "sway" are found behind
        // them.
        if (!wearing.IsMoved) wearing.Slots = SlotsOf(slots);
        wearing.IsUnder = words.TakeIf("under");
        if (!words.TakeIf("sway")) return;
        // Braces evaluate from left to right, so the numbers are read in the order of the line.
        const Look::Drape drape{words.TakeNumber(), words.TakeNumber()};
        for (const std::string& slot : wearing.Slots) mLook.Drapes[slot] = drape;
    }

    /// A part's name is capitalised; the words after it, up to the next name, say how it is worn.
    void Wear(Words& words, const Wearing& wearer) {
        const Wardrobe::Part& part = mWardrobe.Find(words.Take());
        // The part inherits everything from its wearer, also `IsMoved`: what a moved part wears
        // moves along, unless it gets an "on" of its own.
        Wearing wearing = wearer;
        Vec2 position(0);
        Vec2 scale(1);
        float turn = 0;
        // `std::islower` is undefined for negative values, hence the cast.
        while (!words.IsEmpty() && std::islower(static_cast<unsigned char>(words.Peek().front()))) {
            if (words.TakeIf("on")) {
                wearing.Slots = SlotsOf(words.Take());
                wearing.IsMoved = true;
            } else if (words.TakeIf("at")) {
                position = words.TakePoint();
            } else if (words.TakeIf("scale")) {
                scale = words.TakePoint();
            } else if (words.TakeIf("turn")) {
                turn = words.TakeNumber();
            } else {
                const auto [name, value] = SplitAt(words.Take(), '=');
                if (value.empty()) throw SkeletonError(fmt::format("\"{}\" is no way to wear a part", name));
                // The value is in the wearer's terms and is translated first. If the wearer's trim
                // is recoloured gold, "edge=trim-" makes the part's edge "gold-".
                wearing.Recolors[name] = wearer.Recolored(value);
            }
        }
        // The part's own placement applies first and its wearer's after it, so positions are
        // relative to the wearer.
        wearing.Placement = wearer.Placement * Affine::From(position, turn, scale);
        Follow(part, wearing);
    }

    void AddStroke(const Wearing& wearing, ShapeKind kind, std::string_view color, const Outline& edge) {
        if (wearing.Slots.empty()) throw SkeletonError("a shape must be \"on\" a slot");
        for (const std::string& target : wearing.Slots) {
            const auto [slot, variant] = SplitAt(target, ':');
            // A shape for several slots becomes one stroke in each.
            mStrokes.push_back({slot, variant, kind, wearing.Recolored(color), Transformed(edge, wearing.Placement),
                                wearing.IsUnder, wearing.Id});
        }
    }

    // Signs are peeled off from the right, so "gold+-" is lightened and then darkened, and a hex
    // colour may carry them too. Only palette lookups raise `depth`; it ends names that lead back
    // to themselves.
    Vec4 ColorOf(std::string_view name, int depth = 0) const {
        const std::string_view plain = name.substr(0, name.size() - 1);
        if (name.ends_with('+')) return Lerp(ColorOf(plain, depth), Vec4(1), LIGHTEN_SHARE);
        if (name.ends_with('-')) return ColorOf(plain, depth) * DARKENING;
        if (name.starts_with('#')) return ParseHexColor(name);
        const auto entry = mPalette.find(name);
        if (entry == mPalette.end() || depth > DEEPEST_NESTING) {
            throw SkeletonError(fmt::format("the colour \"{}\" is not defined", name));
        }
        return ColorOf(entry->second, depth + 1);
    }

    /// A coat goes on the last body of its own part, or else on the slot's first, which is what lets one shirt fit
    /// every torso.
    Drawing Compose(const std::string& slot, const std::string& variant) const {
        Drawing under;
        Drawing over;
        std::map<std::pair<int, bool>, std::size_t> lastBodies;
        const auto fit = mFits.find(slot);
        for (const Stroke& stroke : mStrokes) {
            // A stroke without a variant belongs to every variant of its slot.
            if (stroke.Slot != slot || !(stroke.Variant.empty() || stroke.Variant == variant)) continue;
            Shape shape{stroke.Kind,
                        ColorOf(stroke.ColorName),
                        Transformed(stroke.Edge, fit == mFits.end() ? Affine{} : fit->second),
                        {}};
            Drawing& layer = stroke.IsUnder ? under : over;
            const std::pair key(stroke.WearingId, stroke.IsUnder);
            // Holds an index, because the layer may move in memory as it grows. The size is the
            // place that the body is about to take.
            if (IsBody(shape.Kind)) lastBodies[key] = layer.size();
            if (!LiesOnBody(shape.Kind)) {
                layer.push_back(std::move(shape));
            } else if (!layer.empty()) {
                // For a wearing without a body in this layer, the map creates a 0, the layer's
                // first shape. A coat on an empty layer is dropped.
                layer[lastBodies[key]].Coats.push_back(std::move(shape));
            }
        }
        // Shapes from "under" come first in the drawing, and both groups keep the order in which
        // they were written.
        under.insert(under.end(), over.begin(), over.end());
        return under;
    }

    const Wardrobe& mWardrobe;
    int mLevel;
    int mWornCount = 0;
    Names mPalette;
    /// Set by parts, for what the fighter leaves unsaid.
    Names mDefaultColors;
    std::map<std::string, Affine> mFits;
    std::vector<Stroke> mStrokes;
    Look mLook;
};

}  // namespace

void Wardrobe::AddParts(std::string_view text, const std::string& source) {
    // Map entries stay where they are when others are added, so the pointer remains good. Lines
    // before the first "part" are skipped.
    Part* part = nullptr;
    std::size_t linesBefore = 0;
    for (const auto range : std::views::split(text, '\n')) {
        const std::string_view line(range.begin(), range.end());
        ++linesBefore;
        if (Words words(line); words.TakeIf("part")) {
            const auto [entry, isNew] = mParts.emplace(words.Take(), Part{source, std::string(linesBefore, '\n')});
            if (!isNew) throw SkeletonError(fmt::format("{}:{}: the part is defined twice", source, linesBefore));
            part = &entry->second;
        } else if (part) {
            part->Text.append(line).push_back('\n');
        }
    }
}

// The reference stays valid as long as the wardrobe, since parts are never removed.
const Wardrobe::Part& Wardrobe::Find(std::string_view name) const {
    const auto part = mParts.find(name);
    if (part == mParts.end()) throw SkeletonError(fmt::format("no part is named \"{}\"", name));
    return part->second;
}

Look Wardrobe::Dress(const Part& fighter, int level) const {
    Dresser dresser(*this, level);
    // Starts without slots, so a shape needs an "on" line before it.
    dresser.Follow(fighter, {});
    return dresser.Finish();
}

}  // namespace Bake
