/*
 * Writes a skeleton to bytes and reads it back, with both directions driven by the same described
 * member lists. A record is broken down into its members until only numbers, texts and lists
 * remain. The reader takes bytes from the front of a shrinking span and throws a SkeletonError
 * when some are missing, left over or not finite. Changing a member list changes the format, while
 * the signature stays as it is.
 */
#include "platform/skeleton/SkeletonBinary.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

// The file is these fields in this order. Every number is four bytes, lowest first; a list starts with its length.
BOOST_DESCRIBE_STRUCT(BoneData, (), (Name, Parent, Frame))
BOOST_DESCRIBE_STRUCT(ReachData, (), (Upper, Lower, End, Target))
BOOST_DESCRIBE_STRUCT(PictureData, (), (Sprite, Min, Max))
BOOST_DESCRIBE_STRUCT(AttachmentData, (), (Name, Pictures, Sway, Hang))
BOOST_DESCRIBE_STRUCT(SlotData, (), (Name, Bone, Additive, SetupAttachment, Attachments))
BOOST_DESCRIBE_STRUCT(EventData, (), (Name, Int, Float, String))
BOOST_DESCRIBE_STRUCT(PoseKey, (), (Time, Ease))
BOOST_DESCRIBE_STRUCT(ChannelTrack, (), (Channel, Values))
BOOST_DESCRIBE_STRUCT(EventKey, (), (Time, Event))
BOOST_DESCRIBE_STRUCT(AnimationData, (), (Name, Fade, Keys, Tracks, Events))
BOOST_DESCRIBE_STRUCT(SkeletonData, (),
                      (Scale, HasFloor, WindBone, Bones, Reaches, Pictures, Slots, Events, Animations, Setup))

namespace {

// Lowest byte first, this is written as 42 53 4B 31, which puts the letters in reading order.
constexpr std::uint32_t SIGNATURE = 0x314B5342;  // "BSK1"
constexpr int WORD_BYTES = 4;
constexpr int BYTE_BITS = 8;

// A `bool` is one byte and an enum is not arithmetic, so lists of those are read item by item.
template <class T>
concept OneWord = std::is_arithmetic_v<T> && sizeof(T) == WORD_BYTES;

// The descriptions belong to the plain type, so `const` is removed for the lookup; the visitor
// still gets a const member when writing.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    using Members = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(record.*member.pointer); });
}

class BinaryWriter {
public:
    std::vector<std::uint8_t> Bytes;

    // The fallback for types without an overload below: a record is visited member by member,
    // anything else is a number, `bool` or enum. Texts, points and lists are classes too, but
    // their own overloads are preferred.
    template <class Value>
    void Write(const Value& value) {
        if constexpr (std::is_class_v<Value>) {
            ForEachMember(value, [this](const auto& member) { Write(member); });
        } else {
            // A negative index survives the trip: -1 becomes FFFFFFFF and is read back as -1.
            const auto word = static_cast<std::uint32_t>(value);
            for (int i = 0; i < WORD_BYTES; ++i) Bytes.push_back(static_cast<std::uint8_t>(word >> (i * BYTE_BITS)));
        }
    }

    // Keeps the exact bits; the conversion above would turn 0.5 into 0.
    void Write(float value) { Write(std::bit_cast<std::uint32_t>(value)); }

    void Write(Vec2 point) {
        Write(point.x);
        Write(point.y);
    }

    void Write(const std::string& text) {
        Write(text.size());
        Bytes.insert(Bytes.end(), text.begin(), text.end());
    }

    template <class Item>
    void Write(const std::vector<Item>& items) {
        Write(items.size());
        for (const Item& item : items) Write(item);
    }
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : mRest(bytes) {}

    bool IsAtEnd() const { return mRest.empty(); }

    std::uint32_t Word() {
        const auto bytes = Take(WORD_BYTES);
        std::uint32_t word = 0;
        // Built by shifts, so the result does not depend on the machine's byte order: 01 02 00 00
        // is 1 + 2 * 256 = 513.
        for (int i = 0; i < WORD_BYTES; ++i) word |= std::uint32_t{bytes[i]} << (i * BYTE_BITS);
        return word;
    }

    // Mirrors the writer's fallback, so each kind of member must have matching overloads in both
    // classes.
    template <class Value>
    void Read(Value& value) {
        if constexpr (std::is_class_v<Value>) {
            ForEachMember(value, [this](auto& member) { Read(member); });
        } else {
            value = static_cast<Value>(Word());
        }
    }

    void Read(float& value) {
        value = std::bit_cast<float>(Word());
        RequireFinite(std::span(&value, 1));
    }

    void Read(Vec2& point) {
        Read(point.x);
        Read(point.y);
    }

    void Read(std::string& text) {
        // Take checks the length before the text claims any memory.
        const auto bytes = Take(Word());
        text.assign(bytes.begin(), bytes.end());
    }

    /// Grows item by item, so that a false length runs out of bytes before it can claim any memory.
    template <class Item>
    void Read(std::vector<Item>& items) {
        for (std::uint32_t left = Word(); left > 0; --left) Read(items.emplace_back());
    }

    /// A list of numbers, which is most of a skeleton, is taken whole once its bytes are known to be there.
    template <OneWord Number>
    void Read(std::vector<Number>& numbers) {
        // Widened before multiplying: in 32 bits a length of 40000001 hex times 4 would wrap round
        // to 4.
        const auto bytes = Take(std::size_t{Word()} * WORD_BYTES);
        numbers.resize(bytes.size() / WORD_BYTES);
        if constexpr (std::endian::native == std::endian::little) {
            // An empty list has no storage to copy to, and `memcpy` must not be given none.
            if (!bytes.empty()) std::memcpy(numbers.data(), bytes.data(), bytes.size());
        } else {
            // On other machines each word is put together from its bytes, since a plain copy would
            // reverse them.
            BinaryReader words(bytes);
            for (Number& number : numbers) number = std::bit_cast<Number>(words.Word());
        }
        if constexpr (std::is_floating_point_v<Number>) RequireFinite(numbers);
    }

private:
    // A NaN fails every ordering comparison and an infinity spreads through sums, so both are
    // stopped here before any pose is computed from them.
    static void RequireFinite(std::span<const float> numbers) {
        if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
            throw SkeletonError("the skeleton holds a number that is not finite");
        }
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > mRest.size()) throw SkeletonError("the skeleton is cut short");
        const auto taken = mRest.first(count);
        // The returned span still points into the caller's bytes, which must outlive the reader.
        mRest = mRest.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> mRest;
};

}  // namespace

std::vector<std::uint8_t> WriteSkeletonBinary(const SkeletonData& data) {
    BinaryWriter writer;
    writer.Write(SIGNATURE);
    writer.Write(data);
    // A member is not moved on return by itself, so without this the whole buffer would be copied.
    return std::move(writer.Bytes);
}

SkeletonData ReadSkeletonBinary(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    if (reader.Word() != SIGNATURE) throw SkeletonError("the bytes are not a skeleton");
    SkeletonData data;
    reader.Read(data);
    // Leftover bytes mean that the file's fields do not match the lists above, even if every read
    // succeeded.
    if (!reader.IsAtEnd()) throw SkeletonError("bytes follow the end of the skeleton");
    data.Validate();
    return data;
}
