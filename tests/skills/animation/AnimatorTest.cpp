/*
 * Checks how skeleton animations are played, dressed, followed, linked, drawn and loaded. The
 * fixture builds one figure with a skeleton and an animator, steps the time, and reads the pose or
 * the current animation back. Many of the waits rest on the length of the run animation, which is
 * half a second. The asset tests count decipherings and read files from a scratch folder, and the
 * last test plays the blows of every fighter.
 */
#include <gmock/gmock.h>

#include "platform/Render.h"
#include "skills/animation/EncDec.h"
#include "skills/animation/SpineFollow.h"
#include "skills/animation/TQSpineAnimator.h"
#include "skills/animation/TQSpineAutoAnim.h"
#include "skills/animation/TQSpineDrawOrderLink.h"
#include "support/Frames.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Tessaro::Anim;
using testing::ElementsAre;
using testing::HasSubstr;

// Built at the first call instead of at program start, and then shared.
const Prefab& Kestrel() {
    static const Prefab prefab("Skeletons/Fighters/Kestrel_1");
    return prefab;
}

class AnimatorTest : public testing::Test {
protected:
    std::string Playing() const { return Skeleton->Current()->Animation->Name; }

    // Members are initialised in this order, and the two below need the figure.
    Handle<SceneObject> Figure = Kestrel().Instantiate();
    Handle<SkeletonAnimation> Skeleton = Figure->Get<SkeletonAnimation>();
    Handle<TQSpineAnimator> Animator = Figure->Add<TQSpineAnimator>();
};

TEST_F(AnimatorTest, OnlyAnotherAnimationOrLoopFlagRestartsAndOnlyALoopWraps) {
    Animator->Play("run", true, false);
    StepSeconds(0.75);
    // The same animation by its hash, with the same loop flag, must not restart. After 0.75 of 0.5
    // seconds the time is 1.5 lengths, which a loop wraps to 0.5.
    Animator->Play(AnimationHash("run"), true, true);
    EXPECT_NEAR(Animator->normalizedTime(), 0.5f, 0.01f);

    // Only the loop flag differs, and that restarts it. Without a loop the time then runs on past
    // 1, to 1.5.
    Animator->Play("run", false, false);
    EXPECT_EQ(Animator->normalizedTime(), 0);
    StepSeconds(0.75);
    EXPECT_NEAR(Animator->normalizedTime(), 1.5f, 0.01f);
    EXPECT_THROW(Animator->Play(AnimationHash("waltz"), false, false), SkeletonError);
}

TEST_F(AnimatorTest, StatusFreezesAndResumesAtTheSpeedLastSet) {
    Animator->Play("run", false, false);
    Animator->SetStatus(false);
    // Setting a speed while frozen must not set the figure going. After the thaw it counts: 0.25
    // seconds at speed 2 is one whole run.
    Animator->SetPlaySpeed(2);
    StepSeconds(1);
    EXPECT_EQ(Animator->normalizedTime(), 0);
    Animator->SetStatus(true);
    StepSeconds(0.25);
    EXPECT_NEAR(Animator->normalizedTime(), 1, 0.01f);
}

TEST_F(AnimatorTest, EventsAndCompletionsReachItsListeners) {
    std::vector<std::string> heard;
    Animator->onAnimTriggerEvent.Subscribe(Figure.Get(),
                                           [&](const std::string& name, auto&) { heard.push_back(name); });
    // Both listeners write to one list, so the order is checked too: the blow's event, then the
    // completion.
    Animator->onAnimCompleteCallback.Subscribe(Figure.Get(), [&](const std::string& name) { heard.push_back(name); });
    Animator->Play("counter", false, false);
    StepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("hit", "counter"));
}

TEST_F(AnimatorTest, AttachmentConfigsEmptyEverySlotAndNeedThreeParts) {
    // The first entry has too few parts and the last is empty, so both are passed over. The second
    // has a part to spare and still dresses the head. The one quad left shows that all other slots
    // were emptied.
    TQSpineAnimator::SetupAttachments(*Figure, std::vector<std::string>{"torso/worn", "any/head/worn/extra", ""});
    ASSERT_EQ(Skeleton->Quads().size(), 1);
    EXPECT_GT(Skeleton->Quads()[0].Corners[0].y, 1);
}

TEST_F(AnimatorTest, AFlowTimesEachStepOnTheSkeletonThatItIsGiven) {
    // The run ends at 0.5. The looping charge has no duration and takes no time, so guard follows
    // at once. The step without a name keeps guard for a second more, until 2.5, and then idle
    // begins. The looks are at 0.4, 0.6, 2.4 and 2.7 seconds.
    const auto flow = Spawn(R"({"components": {"TQSpineAutoAnim": {"AnimFlowData": [
        {"name": "run"}, {"name": "charge", "loop": true}, {"name": "guard", "duration": 1}, {"duration": 1},
        {"name": "idle", "loop": true}]}}})");
    flow->Get<TQSpineAutoAnim>()->SetAnimationPlayer(Skeleton);
    std::vector<std::string> seen;
    for (const double wait : {0.4, 0.2, 1.8, 0.3}) {
        StepSeconds(wait);
        seen.push_back(Playing());
    }
    EXPECT_THAT(seen, ElementsAre("run", "guard", "guard", "idle"));
}

TEST_F(AnimatorTest, AnEffectIsDressedAtItsStartAndGoesWithItsFirstCompletion) {
    const auto effect = Spawn(R"({"extends": "Skeletons/Fighters/Kestrel_1", "components": {
        "SkeletonAnimation": {"StartAnimation": "run"}, "SpineAutoDestroy": {},
        "SpineAttachmentSetup": {"AttachmentConfigs": ["look/head/worn"]}}})");
    // Still within the half second of the run. The next wait passes its end, and the handle turns
    // false once the effect is destroyed.
    StepSeconds(0.4);
    EXPECT_EQ(effect->Get<SkeletonAnimation>()->Quads().size(), 1);
    StepSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(AnimatorTest, AnEffectFollowsABoneOnlyWhenItsWholePathIsFound) {
    const auto effect = SceneObject::Create("Glow")->Add<SpineFollow>();
    // HandFar exists, as the second try shows, but a path that is only partly found must leave the
    // effect where it is.
    effect->FollowBoneName = {"HandFar", "Thumb"};
    effect->Init(Animator);
    EXPECT_FALSE(effect->Object().Parent());

    effect->FollowBoneName = {"HandFar"};
    effect->Init(Animator);
    Animator->Play("cast_raise", false, false);
    StepSeconds(1);
    EXPECT_GT(effect->Object().Position().y, 1.8f);
}

TEST_F(AnimatorTest, LinkedSlotsTakeTheirDepthFromTheOwnDrawOrder) {
    const auto costume = Kestrel().Instantiate()->Get<SkeletonAnimation>();
    Figure->Add<TQSpineDrawOrderLink>()->LinkTo(std::array{costume});
    StepFrames();
    EXPECT_FLOAT_EQ(costume->Posed().Slots()[4].AdditionalZSpacing, -0.2f);
    // The link outlives the costume here, and the frames that follow must run without it.
    costume->Object().Destroy();
    StepFrames(2);
}

TEST_F(AnimatorTest, ASnapshotKeepsThePoseAndPlaceAfterTheSkeletonIsGone) {
    // Collects the drawn vertices, with the object's own transform applied, so that two pictures
    // are equal only if both pose and place agree.
    const auto pictureOf = [](const Drawable& drawable) {
        DrawList list;
        Painter painter(list);
        painter.View = Affine::From({300, 300}, 0, Vec2(50));
        painter.Model = drawable.Object().LocalToWorld();
        drawable.Draw(painter);
        std::vector<Vec2> points;
        for (const DrawList::Vertex& vertex : list.Vertices) points.push_back(vertex.Position);
        return points;
    };
    // Away from the origin, so that a snapshot which lost its place would differ.
    Figure->SetPosition(Vec2(1, 0));
    const std::vector<Vec2> original = pictureOf(*Skeleton);
    const auto still = SceneObject::Create("Still")->Add<SkeletonSnapshot>();
    still->Capture(*Skeleton);
    Figure->Destroy();
    StepFrames(5);
    // Without this, two empty pictures would pass as equal.
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(pictureOf(*still), original);
}

TEST(SkeletonAssetTest, ASkeletonIsDecipheredOnceWhileAnythingHoldsIt) {
    int deciphered = 0;
    // Counts how often a file is really deciphered. The figure and the asset after it share one
    // result, hence 1.
    SkeletonAsset::SetDecipher([&](ByteView file) {
        ++deciphered;
        return EncDec::Decrypt(file, EncDec::SkeletonPassword());
    });
    const Handle<SceneObject> figure = Kestrel().Instantiate();
    SkeletonAsset("Skeletons/Fighters/Kestrel_1").Data();
    EXPECT_EQ(deciphered, 1);

    // Drops the prefabs, so that the living figure alone keeps the data.
    Prefab::ForgetAll();
    SkeletonAsset("Skeletons/Fighters/Kestrel_1").Data();
    EXPECT_EQ(deciphered, 1) << "the figure still holds it";
    figure->Destroy();
    // Lets the destruction take effect. With no holder left, the next asset has to decipher the
    // file again.
    StepFrames();
    const SkeletonAsset again("Skeletons/Fighters/Kestrel_1");
    EXPECT_EQ(deciphered, 2);
    EXPECT_GT(again.Data().Animations.size(), 0u);
}

TEST(SkeletonAssetTest, TextIsReadAsItStandsAndDamagedBytesNameTheirFile) {
    const ScratchFolder folder;
    // The fighter's file must be read before SetRoot, which points the assets at the scratch
    // folder. Its first 1000 bytes make the damaged copy.
    folder.Write("Torn.skel", Assets::ReadFile("Skeletons/Fighters/Kestrel_1.skel").substr(0, 1000));
    folder.Write("Spark.skeleton", "bone body\nanimation fly\n0\n2 body@1,0");
    Assets::SetRoot(folder.Path());
    // The length comes from the last key, at 2 seconds.
    EXPECT_EQ(SkeletonAsset("Spark").Data().Animation("fly").Duration(), 2);
    EXPECT_THAT([] { SkeletonAsset("Torn").Data(); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("Torn.skel"), HasSubstr("damaged"))));
}

TEST(FighterSkeletonsTest, OnlyBlowsHaveAnEventAndEachReachesItsOpponentAtThatMoment) {
    const std::vector<std::string> looks = Assets::List("Skeletons/Fighters");
    ASSERT_GE(looks.size(), 30);
    for (const std::string& look : looks) {
        const auto figure = Prefab(look).Instantiate();
        const auto skeleton = figure->Get<SkeletonAnimation>();
        float reach = 0;
        // Measures at the moment of the event and keeps the furthest of the four hit points. One
        // subscription serves all animations of a figure, so the reach is set back to 0 before
        // each blow.
        skeleton->EventPassed.Subscribe(figure.Get(), [&](const EventData&) {
            for (const char* limb : {"HandNear", "HandFar", "FootNear", "FootFar"}) {
                reach = std::max(reach, figure->Find(limb)->Find("GameHitPoint")->Position().x);
            }
        });
        for (const AnimationData& animation : skeleton->Data().Animations) {
            const bool isBlow = testing::Value(
                animation.Name, testing::MatchesRegex("counter|(basic_attack|kick|palm|brawl|blade|pole|claw|backfist|"
                                                      "sweep|axe|ram|heave|slash|staff)_0[1-4]"));
            // An assertion, because without its event a blow would leave the reach at 0 and say
            // nothing about the pose.
            ASSERT_EQ(animation.Events.size(), isBlow ? 1 : 0) << animation.Name;
            if (!isBlow) continue;
            reach = 0;
            skeleton->SetAnimation(animation.Name, false);
            StepSeconds(animation.Duration());
            // Makes figures of different scale comparable: at a scale of 0.012 the size is 1.2,
            // and a reach of 1.08 counts as 0.9.
            const float size = skeleton->Data().Scale * 100;
            // Reach is taken at the hands and feet, not at the end of a weapon, so these blows may
            // stay further back.
            const bool isLong = animation.Name.starts_with("pole") || animation.Name.starts_with("staff");
            EXPECT_GT(reach / size, isLong ? 0.65f : 0.85f) << look << animation.Name;
        }
        figure->Destroy();
    }
}

}  // namespace
