#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

/// Known as `TutorialManager::eTutorialInputType`: the gesture that the hand shows.
enum class TutorialInputType { None = -1, Touch, Drag, Hold, NUM };

/// The tutorials' overlay. Its dark panels keep fingers and keys from everything but the spotlighted control. Its
/// object is a canvas, so positions are in canvas units.
class TutorialCanvas final : public BaseUIComp {
public:
    /// The spotlights: over the control, and over the arena.
    std::vector<Handle<SceneObject>> Mask;
    /// By spotlight, for those that have one: the frame drawn around what is to be touched.
    std::vector<Handle<SceneObject>> MaskFrame;
    Handle<Drawable> FadeBG;
    /// Right of, left of, below and above the first hole; then right of, below and above a second.
    std::vector<Handle<SceneObject>> IgnoreImage;
    /// One for each spotlight.
    std::vector<Handle<Animator>> HandHolder;
    /// The message box.
    Handle<SceneObject> MC;
    Handle<Label> TutorialText, TutorialProgressText;
    Handle<Button> SkipButton;
    /// How wide the frames' line is drawn, within their rectangles.
    float FrameLine = 12;
    /// How far in, in canvas units, the frames' lines go over one beat of their pulse, which lasts until its last key.
    Curve<float> FramePulse;

    void ShowTutorial();
    void ShowFadeBG();
    void HideTutorial();

    /// `pos` is a share of the overlay, and counts only with `zoomFX`.
    void SetMessage(bool isShow, std::string message, Vec2 pos, bool zoomFX);
    /// Lowers the message, if it must, so that the whole of it lies below that height on the canvas.
    void KeepMessageBelow(float ceiling);
    /// Slides the message along its row, by as little as it takes, so that it covers none of these rectangles on the
    /// canvas and stays on the overlay. Where there is no such place, it stays where it is.
    void KeepMessageClearOf(std::span<const Rect> kept);
    /// With a gesture, this also opens a hole of `targetSize` for fingers and shows the hand. A second hole must lie to
    /// the right of the first.
    void SetMask(int maskIndex, Vec2 targetPos, Vec2 targetSize, bool zoomFX, Vec2 handPos, TutorialInputType inputType,
                 float maskScale);
    /// Lays the spotlight's frame close around a control's rectangle on the canvas and what the control carries, such
    /// as its badge, within the overlay. As the frame beats in, its line may come onto the control's rim but never
    /// onto what the control carries. It widens the spotlight to light all that the frame holds, and the first hole
    /// for fingers to take all of the control, but not what it carries. The spotlight must be set first, and the
    /// second after it.
    void FrameControl(int maskIndex, const Rect& control, std::span<const Rect> carried = {});
    /// Moves the skip button, from where the template puts it, so that it covers none of these rectangles on the
    /// canvas: along its row by as little as it takes, or where its row has no room, down below what it would cover.
    /// Where there is no such place on the overlay, it stays where the template puts it.
    void KeepSkipClearOf(std::span<const Rect> kept);
    /// Lowers the message, if it must, so that it covers no part of the skip button.
    void KeepMessageBelowSkip();
    /// Where the skip button stands in the message's way, slides the button along its row, away from the coach, as
    /// far as the overlay, the frame and these rectangles on the canvas leave room, and narrows the message to end
    /// before it. Where the text would not fit the narrower box, the button stays and the message is lowered below it.
    void FitMessageBesideSkip(std::span<const Rect> kept);
    /// Brings the zooms of the message box and the spotlights to their ends at once.
    void FinishZooms();
    /// Closes the holes, and shows `content` in the message box.
    void DoneTutorial(std::string content);

    void DisableAllMask();
    void HideSkipButton() { SkipButton->Object().SetActive(false); }
    int NumMask() const { return static_cast<int>(Mask.size()); }
    /// As of the last `ShowTutorial`.
    Vec2 TutorialCanvasSize() const { return mCanvasSize; }

private:
    /// Where a frame stands at the top of its beat, in its spotlight's units, and which of its sides beat: 1 for
    /// each of left, bottom, right and top that does, 0 for one that keeps still.
    struct FrameBeat {
        Rect Rest;
        Vec4 Beating;
    };

    void OnWake() override;
    void OnAnimate() override;
    void LayFrame(int index, float inset);
    void HideSpotlights();
    void SetPanelsActive(bool active);
    void LayPanel(int index, const Rect& rect);
    void LayPanelsAround(const Rect& hole, bool isFirst);
    /// The box and its coach, as they are once the box has grown to its full size.
    Rect MessageRect() const;
    /// Takes that much off the right of the box, and gives its text that much less room.
    void NarrowMessage(float by);

    /// The box as the template makes it: its place and size, its coach's place, and its text's size.
    struct MessageShape {
        Vec2 Place, Size, Coach, Text;
    };

    Vec2 mCanvasSize;
    Vec2 mSkipPlace;
    MessageShape mMessageShape;
    /// Where fingers reach through the first spotlight, while it takes them.
    std::optional<Rect> mFirstHole;
    std::vector<std::optional<FrameBeat>> mFrameBeats;
    float mPulseTime = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialCanvas, (),
                      (Mask, MaskFrame, FadeBG, IgnoreImage, HandHolder, MC, TutorialText, TutorialProgressText,
                       SkipButton, FrameLine, FramePulse))
