/*
 * Builds small widgets from JSON on a canvas, feeds them finger events and frames, and checks
 * their scale, size and clicks. The last test follows AudioHandle through the AudioSource objects
 * that it puts in the scene.
 */
#include <gmock/gmock.h>

#include "foundation/audio/AudioHandle.h"
#include "foundation/data/GameData.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "support/Frames.h"

namespace {

Handle<SceneObject> SpawnOnCanvas(const std::string& components) {
    const Handle<SceneObject> canvas = Spawn(R"({"components": {"Canvas": {}}})");
    return Spawn(R"({"size": [400, 270], "components": {)" + components + "}}", canvas);
}

TEST(Widgets, AHeldButtonGrowsWhileTimeStandsUnlessItIsDisabled) {
    const auto button = SpawnOnCanvas(R"("Button": {}, "UIButtonScaleOnTouch": {})");
    // The widget has to animate by real time: with the scale at 0, game time does not move during
    // these frames.
    Time::SetScale(0);
    for (const bool interactable : {true, false}) {
        button->Get<Button>()->Interactable = interactable;
        Input::FingerDown(0, button->WorldRect().Centre());
        StepFrames(5);
        EXPECT_FLOAT_EQ(button->LocalScale().x, interactable ? 1.15f : 1);
        Input::FingerUp(0, {});
        StepFrames(5);
        EXPECT_EQ(button->LocalScale().x, 1);
    }
}

TEST(Widgets, AHeldTriggerButtonRepeatsUntilItIsReleased) {
    const auto button = SpawnOnCanvas(R"("Button": {}, "HoldToTriggerButton": {}, "HoldToScaleButton": {})");
    int clicks = 0;
    button->Get<Button>()->Clicked.Subscribe(button.Get(), [&] { ++clicks; });
    Input::FingerDown(0, button->WorldRect().Centre());
    StepSeconds(1);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.2f);
    Input::FingerUp(0, {});
    StepSeconds(1);
    // Counted after an idle second, so a repeat that outlived the release would show as well.
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(button->LocalScale().x, 1);
}

TEST(Widgets, ScaleToFitKeepsTheVisibleWidthAndAnEmptySpriteListIsHarmless) {
    const auto element = SpawnOnCanvas(
        R"("UIScaleToFit": {"ScaleMode": "Height", "KeepSize": "Width"}, "Image": {}, "UISpriteAnimation": {})");
    StepFrames(3);
    // The height grows from 270 to the canvas's while the width stays at 400. The sprite animation
    // beside it has no sprites and must get through the frames.
    EXPECT_EQ(element->WorldRect().Size(), Vec2(400, Canvas::HEIGHT));
}

TEST(FighterSounds, PlayingEndsAFadeAndALongerListGetsSourcesOfItsOwn) {
    const SoundData loop{SoundIndex::KI_CHARGE_LOOP, AudioClip("Sounds/Fighter/KiChargeLoop"), 0.5f, 1, true};
    const auto handle = SceneObject::Create("Fighter")->Add<AudioHandle>();
    handle->InitAudio(std::array{SoundData{SoundIndex::JUMP, AudioClip("Sounds/Fighter/Jump")}});
    // The first list had one sound, so index 1 needs a source that InitAudio did not make. The
    // blank entry keeps index 0 occupied.
    handle->LoadAudio(std::array{SoundData{}, loop});
    const auto source = Scenes::ActiveRoot().Find("Fighter_sound_1")->Get<AudioSource>();

    handle->PlaySound(loop.soundIndex);
    handle->StopSoundSmooth(loop.soundIndex);
    // Playing again in mid-fade must cancel the fade. Half a second is enough for a fade to stop
    // the source, as the last part shows, so a surviving one would be noticed.
    StepSeconds(0.2);
    handle->PlaySound(loop.soundIndex);
    StepSeconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume, 0.5f);
    handle->StopSoundSmooth(loop.soundIndex);
    StepSeconds(0.5);
    EXPECT_FALSE(source->IsPlaying());

    GameData::I().SetSoundStatus(false);
    SceneObject::Create("Mute")->Add<AudioHandle>()->InitAudio(std::array{loop});
    EXPECT_FALSE(Scenes::ActiveRoot().Find("Mute_sound_0"));
}

}  // namespace
