/*
 * Runs a small puppet through the whole skeleton pipeline: text is read into data, an
 * AnimationState turns time into a pose, and a PosedSkeleton turns that pose into bones, cloth and
 * quads. The fixture collects events and animation ends as plain strings, so their order can be
 * compared. The last tests take the data through its binary form and check what both readers
 * refuse.
 */
#include <gmock/gmock.h>

#include "platform/Skeleton.h"
#include "platform/skeleton/SkeletonBinary.h"
#include "platform/skeleton/SkeletonText.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Thigh and shin are 5 long each and hang from a height of 8, so the leg has to bend to put the
// foot on the target bone "step". The three animations are made for one purpose each: walk carries
// events, spin a full turn, and rest has no length.
constexpr std::string_view PUPPET = R"(
bone root
bone step on root
bone thigh on root at 0 8
bone shin on thigh at 0 -5
bone foot on shin at 0 -5 frame root
reach thigh shin foot step
slot shoe on foot variants flat pointed
attachment worn 2 2 Flat Pointed
slot flag on root
attachment worn 2 8 at 0 -4 sway 60 Flag
event first
event second
pose ahead step@4,0
animation walk fade 0
  0
  0.25 linear step@1,0 !first
  0.75 linear ~step@2,0 !second
  1 linear ahead shoe:pointed flag%0
animation spin fade 0
  0
  1 linear root=360
animation rest fade 0.2
  0
)";

class SkeletonTest : public testing::Test {
protected:
    // The pose is applied before the notices go out. A handler that changes the animation
    // therefore does not affect what is drawn in this step.
    void Run(float seconds) {
        State.Advance(seconds);
        Posed.Apply(State.CurrentPose());
        State.Notify([this](const EventData& event) { Hear(event.Name); },
                     [this](const AnimationData& animation) { Hear("end of " + animation.Name); });
    }

    void Hear(const std::string& notice) {
        Heard.push_back(notice);
        // Switching from inside a handler is the hard case: other notices of the same step may
        // still be waiting.
        if (notice == InterruptAt) State.SetAnimation("spin", false);
    }

    Vec2 PlaceOf(std::string_view bone) const { return Posed.Bone(Data.BoneIndex(bone)).Origin; }

    std::vector<SkeletonQuad> Quads(float zSpacing = 0) const {
        std::vector<SkeletonQuad> quads;
        Posed.BuildQuads(zSpacing, quads);
        return quads;
    }

    // Data has to stay above Posed and State, because members are initialised in the order of
    // their declaration and both are built from it.
    const SkeletonData Data = ReadSkeletonText(PUPPET, "Puppet");
    PosedSkeleton Posed{Data};
    AnimationState State{Data};
    std::vector<std::string> Heard;
    std::string InterruptAt;
};

TEST_F(SkeletonTest, AFootFollowsItsKeyedTargetWithTheKneeForwardAndHoldsTheLastPose) {
    State.SetAnimation("walk", false);
    Run(0.5f);
    // The target moves from 1 at 0.25 seconds to 4 at 1 second, which gives 1 + 3 * 0.25 / 0.75 =
    // 2 at half a second.
    EXPECT_LT(glm::distance(PlaceOf("foot"), {2, 0}), 1e-3f);
    // The shin begins at the knee. With the foot at 2, the two solutions put the knee at about x =
    // 3.7 or x = -1.7, so this tells forward from backward.
    EXPECT_GT(PlaceOf("shin").x, 3);

    Run(5);
    EXPECT_LT(glm::distance(PlaceOf("foot"), {4, 0}), 1e-3f);
    // The time goes on counting past the end, although the pose stays at the last key.
    EXPECT_FLOAT_EQ(State.Current()->Time, 5.5f);
    // The flag has faded to 0 at the last key and gives no quad, which leaves the shoe alone.
    ASSERT_EQ(Quads().size(), 1);
    EXPECT_EQ(Data.Pictures[Quads()[0].Picture].Sprite, "Pointed");
    EXPECT_THAT(Heard, ElementsAre("first", "second", "end of walk"));
}

TEST_F(SkeletonTest, ALongFrameSkipsNoEventAndNoLap) {
    State.SetAnimation("walk", true);
    // 2.3 seconds contain two whole laps and the first event of a third, at 2.25. All of them must
    // be reported from a single step, in order.
    Run(2.3f);
    EXPECT_THAT(Heard, ElementsAre("first", "second", "end of walk", "first", "second", "end of walk", "first"));
}

TEST_F(SkeletonTest, AnInterruptedAnimationReportsNothingMore) {
    InterruptAt = "first";
    State.SetAnimation("walk", false);
    // This one step passes both events and the end of walk, but the switch at "first" discards the
    // rest. The next run stays short of spin's end, so nothing new is heard.
    Run(2);
    Run(0.5f);
    EXPECT_THAT(Heard, ElementsAre("first"));
}

TEST_F(SkeletonTest, ALoopWithoutLengthCompletesOnce) {
    // With a length of zero, a loop could complete endlessly within one step or again in each
    // step; it may do so only once.
    State.SetAnimation("rest", true);
    Run(1);
    Run(1);
    EXPECT_THAT(Heard, ElementsAre("end of rest"));
}

TEST_F(SkeletonTest, ACrossFadeStartsFromThePoseReachedAndTurnsTheShortWay) {
    const auto angle = [this] { return State.CurrentPose()[SkeletonData::ChannelOf(0, BoneChannel::Angle)]; };
    State.SetAnimation("spin", false);
    Run(0.9f);
    State.SetAnimation("rest", false);
    Run(0);
    // After 0.9 seconds spin stands at 324 degrees, which is the same as 324 - 360 = -36. From
    // there the way to 0 is 36 degrees, not 324.
    EXPECT_NEAR(angle(), -36, 0.01f);
    Run(0.1f);
    EXPECT_THAT(angle(), testing::AllOf(testing::Gt(-36), testing::Lt(0)));
    Run(0.1f);
    EXPECT_EQ(angle(), 0);
}

TEST_F(SkeletonTest, ASlotsDepthIsItsOrderPlusItsOwnOffset) {
    // The second slot lies at 1 * -2 + 0.25 = -1.75, and the first, at order 0, is not moved by
    // the spacing.
    Posed.Slots()[1].AdditionalZSpacing = 0.25f;
    EXPECT_EQ(Quads(-2).front().Depth, 0);
    EXPECT_EQ(Quads(-2).back().Depth, -1.75f);
}

TEST_F(SkeletonTest, ClothTrailsBehindAMovingObjectAndSurvivesLongFrames) {
    const auto hem = [this] { return Quads()[1].Corners[0]; };
    const Vec2 hanging = hem();
    for (int frame = 0; frame < 60; ++frame) Posed.AdvanceCloth(1.f / 60, {0.1f, 0});
    EXPECT_LT(hem().x, hanging.x - 3);
    // Two seconds are far longer than a usual frame, so a simulation that took them in one stride
    // could fly apart. The hem has to come back to rest near where it began.
    for (int frame = 0; frame < 60; ++frame) Posed.AdvanceCloth(2, {});
    EXPECT_LT(glm::distance(hem(), hanging), 1);
}

TEST_F(SkeletonTest, TheBinaryFormKeepsEverythingAndNoDamageGetsPastItsReader) {
    const Bytes sound = WriteSkeletonBinary(Data);
    // Comparing the bytes of a second writing covers every field that is written, without a
    // comparison for SkeletonData.
    EXPECT_EQ(WriteSkeletonBinary(ReadSkeletonBinary(sound)), sound);

    // A number that is not finite is refused wherever it stands: alone, or in a list of numbers.
    ASSERT_FALSE(Data.Animations.at(0).Tracks.at(0).Values.empty());
    for (const auto& spoil : std::initializer_list<std::function<void(SkeletonData&)>>{
             [](SkeletonData& data) { data.Scale = INFINITY; },
             [](SkeletonData& data) { data.Animations.at(0).Tracks.at(0).Values.back() = NAN; }}) {
        SkeletonData spoilt = Data;
        spoil(spoilt);
        EXPECT_THROW(ReadSkeletonBinary(WriteSkeletonBinary(spoilt)), SkeletonError);
    }

    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Every shorter beginning of the data must be refused, down to no bytes at all.
        EXPECT_THROW(ReadSkeletonBinary(std::span(sound).first(i)), SkeletonError);
        // A single flipped bit may yield either an error or data that can still be read. Both are
        // accepted, but no other exception, and what was read is then played through all stages.
        for (const std::uint8_t flipped : {0x02, 0x80}) {
            Bytes damaged = sound;
            damaged[i] ^= flipped;
            try {
                // What the reader lets through must be safe to play, which the sanitizers watch.
                const SkeletonData data = ReadSkeletonBinary(damaged);
                PosedSkeleton posed(data);
                AnimationState state(data);
                state.SetAnimation("walk", false);
                // Stopping at 0.9 seconds takes the undamaged walk past both of its events, so
                // their handling is covered as well.
                state.Advance(0.9f);
                state.Notify([&](const EventData& event) { Heard.push_back(event.Name); }, [](const AnimationData&) {});
                posed.Apply(state.CurrentPose());
                posed.AdvanceCloth(0.1f, {});
                std::vector<SkeletonQuad> quads;
                posed.BuildQuads(0, quads);
                for (const SkeletonQuad& quad : quads) ASSERT_LT(quad.Picture, std::ssize(data.Pictures));
            } catch (const SkeletonError&) {
            }
        }
    }
}

TEST(SkeletonTextTest, AFaultNamesItsPlace) {
    // Lines are counted from 1. The last two messages carry no line, since they concern an
    // animation as a whole and not one of its lines.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"bone a\nbone b on c", "Bad:2: no bone is named \"c\""},
        {"bone a at 1 x", "Bad:1: \"x\" is not a number"},
        {"bnoe a", "Bad:1: \"bnoe\" is not expected here"},
        {"bone a\nslot s on a\nbone b", "Bad:3: bones must come before slots"},
        {"bone a\nanimation go\n0 a=1,2", "Bad:3: there are more angles"},
        {"bone a\nanimation go\n0 crouch", "Bad:3: no pose is named"},
        {"bone a\nanimation go\n0\n2\n1", "Bad: \"go\" has keys out of order"},
        {"bone a\nanimation go", "Bad: \"go\" has no key at time 0"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadSkeletonText(fault.first, "Bad"); },
                    ThrowsMessage<SkeletonError>(HasSubstr(fault.second)));
    }
}

}  // namespace
