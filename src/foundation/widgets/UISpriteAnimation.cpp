/*
 * Derives the frame from the clock and a random offset, and touches the image only when the frame
 * changes.
 */
#include "foundation/widgets/UISpriteAnimation.h"

namespace {

constexpr float SHORTEST_DELAY = 0.01f;
constexpr float FALLBACK_DELAY = 0.1f;

}  // namespace

REGISTER_COMPONENT(UISpriteAnimation)

void UISpriteAnimation::OnWake() {
    if (SwapDelay <= SHORTEST_DELAY) SwapDelay = FALLBACK_DELAY;
    mUIImage = Object().Get<Image>();
    if (!SpriteList.empty()) mUIImage->Picture = SpriteList[mCurrentIndex];
}

void UISpriteAnimation::OnEnable() {
    mOffsetIndex = Random::Int(0, static_cast<int>(SpriteList.size()));
}

void UISpriteAnimation::OnFrame() {
    if (SpriteList.empty()) return;
    // With 4 sprites, an offset of 3 and a delay of 0.1, time 0.5 gives (3 + 5) % 4 = 0.
    const int frame = (mOffsetIndex + RoundToInt(Time::Now() / SwapDelay)) % static_cast<int>(SpriteList.size());
    if (frame == mCurrentIndex) return;
    mCurrentIndex = frame;
    mUIImage->Picture = SpriteList[frame];
}
