#include "battle/tutorial/TutorialCanvas.h"

#include "battle/tutorial/TutorialManager.h"
#include "platform/Tween.h"

REGISTER_COMPONENT(TutorialCanvas)

namespace {

enum Panel { RIGHT, LEFT, BELOW, ABOVE, SECOND_RIGHT, SECOND_BELOW, SECOND_ABOVE };

constexpr float BACKDROP_ALPHA = 180.0f / 255;
constexpr float FADE_IN_SECONDS = 0.5f, FADE_OUT_SECONDS = 0.3f;
constexpr float ZOOM_SECONDS = 0.2f;
constexpr float SMALL_MESSAGE_SCALE = 0.5f, LARGE_MASK_SCALE = 1.5f;
/// How far a frame stands off its control, and the skip button and the message off what they must not cover.
constexpr float FRAME_MARGIN = 14, SKIP_GAP = 16, MESSAGE_GAP = 16;
/// How far a frame's line keeps off what its control carries.
constexpr float FRAME_CLEARANCE = 1;

/// Unlike `Rect::Overlaps`, rectangles that only touch do not intrude.
bool Intrudes(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.Min + offset, rect.Max + offset};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.Min - by, rect.Max + by};
}

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

}  // namespace

void TutorialCanvas::OnWake() {
    HideSpotlights();
    SetPanelsActive(false);
    HideSkipButton();
    FadeBG->Object().SetActive(false);
    MC->SetActive(false);
    TutorialProgressText->Object().SetActive(false);
    SkipButton->Clicked.Subscribe(this, [] { TutorialManager::I().SkipTutorial(); });
    mSkipPlace = SkipButton->Object().AnchoredPosition();
    SceneObject& box = *MC->Find("Box");
    mMessageShape = {box.AnchoredPosition(), box.Size(), box.Find("Coach")->AnchoredPosition(),
                     TutorialText->Object().Size()};
}

void TutorialCanvas::ShowTutorial() {
    mCanvasSize = Object().Size();
    SkipButton->Object().SetAnchoredPosition(mSkipPlace);
    SetPanelsActive(true);
    SkipButton->Object().SetActive(true);
}

void TutorialCanvas::ShowFadeBG() {
    Tween::StopAll(*FadeBG);
    FadeBG->Object().SetActive(true);
    FadeBG->Tint.a = 0;
    Tween::Fade(*FadeBG, BACKDROP_ALPHA, FADE_IN_SECONDS).Play();
}

void TutorialCanvas::HideTutorial() {
    Tween::StopAll(*FadeBG);
    Tween::Fade(*FadeBG, 0, FADE_OUT_SECONDS).OnComplete([this] { FadeBG->Object().SetActive(false); }).Play();
    Tween::StopAll(*MC);
    Tween::Scale(*MC, Vec3(SMALL_MESSAGE_SCALE), ZOOM_SECONDS).OnComplete([this] { MC->SetActive(false); }).Play();
    HideSpotlights();
    SetPanelsActive(false);
    HideSkipButton();
    TutorialProgressText->Object().SetActive(false);
}

void TutorialCanvas::SetMessage(bool isShow, std::string message, Vec2 pos, bool zoomFX) {
    MC->SetActive(isShow);
    if (!isShow) return;
    NarrowMessage(0);
    Tween::StopAll(*MC);
    MC->SetLocalScale(zoomFX ? SMALL_MESSAGE_SCALE : 1);
    if (zoomFX) {
        MC->SetPosition(pos * mCanvasSize);
        Tween::Scale(*MC, Vec3(1), ZOOM_SECONDS).WithEase(Ease::OutBack).Play();
    }
    TutorialText->Text = std::move(message);
}

void TutorialCanvas::KeepMessageBelow(float ceiling) {
    const float above = MessageRect().Max.y - ceiling;
    if (above > 0) MC->Translate(Vec3(0, -above, 0));
}

void TutorialCanvas::KeepMessageClearOf(std::span<const Rect> kept) {
    const Rect message = MessageRect(), overlay{{}, mCanvasSize};
    const auto fits = [&](float shift) {
        const Rect moved = Moved(message, {shift, 0});
        if (moved.Min.x < overlay.Min.x || moved.Max.x > overlay.Max.x) return false;
        return std::ranges::none_of(kept, [&](const Rect& rect) {
            return Intrudes(moved, {rect.Min - MESSAGE_GAP, rect.Max + MESSAGE_GAP});
        });
    };
    // The message goes just past one side or the other of something that it would cover.
    std::vector<float> shifts{0};
    for (const Rect& rect : kept) {
        shifts.push_back(rect.Min.x - MESSAGE_GAP - message.Max.x);
        shifts.push_back(rect.Max.x + MESSAGE_GAP - message.Min.x);
    }
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    if (const auto shift = std::ranges::find_if(shifts, fits); shift != shifts.end() && *shift != 0)
        MC->Translate(Vec3(*shift, 0, 0));
}

void TutorialCanvas::SetMask(int maskIndex, Vec2 targetPos, Vec2 targetSize, bool zoomFX, Vec2 handPos,
                             TutorialInputType inputType, float maskScale) {
    if (maskIndex >= NumMask()) return;
    SceneObject& mask = *Mask[maskIndex];
    mask.SetActive(true);
    mask.SetPosition(targetPos);
    mask.SetSize(targetSize * maskScale);
    if (zoomFX) {
        Tween::StopAll(mask);
        mask.SetLocalScale(LARGE_MASK_SCALE);
        Tween::Scale(mask, Vec3(1), ZOOM_SECONDS).Play();
    }

    if (maskIndex == 0) mFirstHole.reset();
    if (inputType != TutorialInputType::None) {
        const Rect hole = Rect::Around(targetPos, targetSize);
        if (maskIndex == 0) mFirstHole = hole;
        LayPanelsAround(hole, maskIndex == 0);
        Animator& hand = *HandHolder.at(maskIndex);
        hand.Object().SetActive(true);
        hand.Object().SetPosition(handPos);
        hand.SetInteger("StateIndex", static_cast<int>(inputType));
    }
    MC->BringToFront();
}

void TutorialCanvas::FrameControl(int maskIndex, const Rect& control, std::span<const Rect> carried) {
    if (maskIndex >= std::ssize(MaskFrame) || !MaskFrame[maskIndex]) return;
    Rect outline = control;
    for (const Rect& piece : carried) outline = Joined(outline, piece);
    // Its size, not its rectangle, which its zoom may still be growing.
    SceneObject& spotlight = *Mask.at(maskIndex);
    const Rect widened = Joined(Rect::Around(spotlight.Position(), spotlight.Size()), outline);
    spotlight.SetPosition(widened.Centre());
    spotlight.SetSize(widened.Size());
    // What is lit and framed of the control takes a finger, to its ends.
    if (maskIndex == 0 && mFirstHole) LayPanelsAround(Joined(*mFirstHole, control), true);

    // At the top of its beat the frame stands far enough off what the control carries for its line to clear that
    // at the bottom of the beat too.
    const float deepest =
        FramePulse.Keys.empty() ? 0 : std::ranges::max(FramePulse.Keys, {}, &Curve<float>::Key::Value).Value;
    Rect framed = Grown(control, FRAME_MARGIN);
    for (const Rect& piece : carried) framed = Joined(framed, Grown(piece, FrameLine + FRAME_CLEARANCE + deepest));
    const Rect overlay{{}, mCanvasSize};
    const Rect held{glm::max(framed.Min, overlay.Min), glm::min(framed.Max, overlay.Max)};
    // A side that the overlay's edge holds in keeps still, or it would close on what it frames.
    const Vec4 beating(glm::equal(Vec4(framed.Min, framed.Max), Vec4(held.Min, held.Max)));
    mFrameBeats.resize(MaskFrame.size());
    // In the spotlight's own units, so that its zoom takes the frame along.
    mFrameBeats[maskIndex] = FrameBeat{Moved(held, -Vec2(spotlight.Position())), beating};
    LayFrame(maskIndex, FramePulse.At(mPulseTime, 0));
}

void TutorialCanvas::OnAnimate() {
    if (FramePulse.Keys.empty()) return;
    mPulseTime = std::fmod(mPulseTime + Time::Delta(), std::max(FramePulse.Keys.back().Time, Time::FIXED_STEP));
    for (int index = 0; index < std::ssize(mFrameBeats); ++index) LayFrame(index, FramePulse.At(mPulseTime, 0));
}

void TutorialCanvas::LayFrame(int index, float inset) {
    if (!mFrameBeats.at(index)) return;
    const auto& [rest, beating] = *mFrameBeats[index];
    const Vec4 sides = inset * beating;
    const Rect beat{rest.Min + Vec2(sides.x, sides.y), rest.Max - Vec2(sides.z, sides.w)};
    SceneObject& frame = *MaskFrame[index];
    frame.SetSize(glm::max(beat.Size(), Vec2(0)));
    frame.SetAnchoredPosition(beat.Centre());
}

void TutorialCanvas::KeepSkipClearOf(std::span<const Rect> kept) {
    SceneObject& skip = SkipButton->Object();
    const Rect rect = skip.WorldRect(), overlay{{}, mCanvasSize};
    // What it would cover, or come nearer to than the gap along that axis.
    const auto covered = [&](const Rect& place, Vec2 gap) {
        std::vector<Rect> rects;
        for (const Rect& other : kept) {
            if (Intrudes(place, {other.Min - gap, other.Max + gap})) rects.push_back(other);
        }
        return rects;
    };
    // Along its row first, just past one side or the other of something that it would cover.
    std::vector<float> shifts{0};
    for (const Rect& other : kept) {
        shifts.push_back(other.Min.x - SKIP_GAP - rect.Max.x);
        shifts.push_back(other.Max.x + SKIP_GAP - rect.Min.x);
    }
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float shift : shifts) {
        const Rect moved = Moved(rect, {shift, 0});
        if (moved.Min.x >= overlay.Min.x && moved.Max.x <= overlay.Max.x && covered(moved, Vec2(SKIP_GAP)).empty())
            return skip.Translate(Vec3(shift, 0, 0));
    }
    // Then down, below all that it covers at each height, until it covers nothing. It may pass close beside things.
    const Vec2 below{0, SKIP_GAP};
    Rect moved = rect;
    for (std::vector<Rect> under = covered(moved, below); !under.empty(); under = covered(moved, below)) {
        const float top = std::ranges::min(under, {}, [](const Rect& other) { return other.Min.y; }).Min.y - SKIP_GAP;
        moved = Moved(moved, {0, top - moved.Max.y});
        if (moved.Min.y < overlay.Min.y) return;
    }
    skip.Translate(Vec3(0, moved.Min.y - rect.Min.y, 0));
}

void TutorialCanvas::KeepMessageBelowSkip() {
    const Rect skip = SkipButton->Object().WorldRect(), message = MessageRect();
    if (message.Min.x < skip.Max.x + MESSAGE_GAP && skip.Min.x - MESSAGE_GAP < message.Max.x)
        KeepMessageBelow(skip.Min.y - MESSAGE_GAP);
}

void TutorialCanvas::FitMessageBesideSkip(std::span<const Rect> kept) {
    SceneObject& skip = SkipButton->Object();
    const Rect rect = skip.WorldRect(), message = MessageRect();
    if (!Intrudes(message, Grown(rect, MESSAGE_GAP))) return;

    // The coach is on the left of the box, so the button goes right: up to the first thing in its row.
    float end = mCanvasSize.x;
    std::vector<Rect> blocking(kept.begin(), kept.end());
    for (int index = 0; index < std::ssize(mFrameBeats); ++index) {
        if (mFrameBeats[index] && MaskFrame[index]->IsActive())
            blocking.push_back(Moved(mFrameBeats[index]->Rest, Vec2(Mask.at(index)->Position())));
    }
    for (const Rect& other : blocking) {
        const bool inRow = other.Min.y < rect.Max.y + SKIP_GAP && rect.Min.y - SKIP_GAP < other.Max.y;
        if (inRow && other.Max.x > rect.Min.x) end = std::min(end, other.Min.x - SKIP_GAP);
    }
    const float shift = std::max(end - rect.Max.x, 0.0f);
    const float by = std::max(message.Max.x - (rect.Min.x + shift - MESSAGE_GAP), 0.0f);
    const SceneObject& text = TutorialText->Object();
    const float shrinkage = TutorialText->Shrinkage();
    if (by < mMessageShape.Text.x * text.LocalScale().x) {
        NarrowMessage(by);
        if (TutorialText->Shrinkage() >= shrinkage) return skip.Translate(Vec3(shift, 0, 0));
    }
    NarrowMessage(0);
    KeepMessageBelowSkip();
}

void TutorialCanvas::NarrowMessage(float by) {
    SceneObject& box = *MC->Find("Box");
    box.SetSize(mMessageShape.Size - Vec2(by, 0));
    box.SetAnchoredPosition(mMessageShape.Place - Vec2(by / 2, 0));
    // The coach and the text keep their left ends.
    box.Find("Coach")->SetAnchoredPosition(mMessageShape.Coach + Vec2(by / 2, 0));
    SceneObject& text = TutorialText->Object();
    text.SetSize(mMessageShape.Text - Vec2(by / text.LocalScale().x, 0));
}

void TutorialCanvas::FinishZooms() {
    Tween::StopAll(*MC, true);
    for (const Handle<SceneObject>& mask : Mask) Tween::StopAll(*mask, true);
}

void TutorialCanvas::DoneTutorial(std::string content) {
    HideSpotlights();
    // The others shrink away, or the screen would be twice as dark where they lie.
    for (int index = 0; index < std::ssize(IgnoreImage); ++index) LayPanel(index, {});
    LayPanel(RIGHT, {{}, mCanvasSize});
    TutorialText->Text = std::move(content);
}

void TutorialCanvas::DisableAllMask() {
    for (const Handle<SceneObject>& mask : Mask) mask->SetActive(false);
}

void TutorialCanvas::HideSpotlights() {
    DisableAllMask();
    for (const Handle<Animator>& hand : HandHolder) hand->Object().SetActive(false);
}

void TutorialCanvas::SetPanelsActive(bool active) {
    for (const Handle<SceneObject>& panel : IgnoreImage) panel->SetActive(active);
}

void TutorialCanvas::LayPanel(int index, const Rect& rect) {
    IgnoreImage.at(index)->SetPosition(rect.Centre());
    IgnoreImage[index]->SetSize(glm::max(rect.Size(), Vec2(0)));
}

Rect TutorialCanvas::MessageRect() const {
    const Rect box = MC->Find("Box")->WorldRect(), coach = MC->Find("Box/Coach")->WorldRect();
    const Rect both{glm::min(box.Min, coach.Min), glm::max(box.Max, coach.Max)};
    // The box grows about its own place.
    const Vec2 place = MC->Position();
    return Affine::From(place, 0, Vec2(1 / MC->LocalScale().x)).Bounds(Moved(both, -place));
}

void TutorialCanvas::LayPanelsAround(const Rect& hole, bool isFirst) {
    const float leftmost = isFirst ? 0 : IgnoreImage.at(RIGHT)->WorldRect().Min.x;
    LayPanel(isFirst ? LEFT : RIGHT, {{leftmost, 0}, {hole.Min.x, mCanvasSize.y}});
    LayPanel(isFirst ? RIGHT : SECOND_RIGHT, {{hole.Max.x, 0}, mCanvasSize});
    LayPanel(isFirst ? BELOW : SECOND_BELOW, {{hole.Min.x, 0}, {hole.Max.x, hole.Min.y}});
    LayPanel(isFirst ? ABOVE : SECOND_ABOVE, {{hole.Min.x, hole.Max.y}, {hole.Max.x, mCanvasSize.y}});
}
