/*
 * Counts down the story lock kept in GameData and closes itself when it is over. Videos and
 * diamonds both shorten that stored time through `Reduce`, so every way out ends in `Refresh`,
 * which also runs each frame.
 */
#include "menus/story/StoryLockPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/GameData.h"
#include "services/ads/RewardedVideo.h"

namespace {
enum Param { MISSION, ACTION };

double SecondsLeft() {
    // Rounded up, so 0.2 seconds left still count as 1, and 0 means that the lock has run out.
    return std::max(0.0, std::ceil(GameData::I().GetStoryModeLockTime() - Utility::GetCurrentTimeSecond()));
}
}  // namespace

REGISTER_COMPONENT(StoryLockPopup)

void StoryLockPopup::OnWake() {
    BackButton->Clicked.Subscribe(this, &StoryLockPopup::OnBack);
    AdsButton->Clicked.Subscribe(this, &StoryLockPopup::OnAds);
    DiamondButton->Clicked.Subscribe(this, &StoryLockPopup::OnBuy);
    AdsReduceTime->Text = fmt::format("Reduce {}s", AdsTimeReduce);
}

void StoryLockPopup::Init(const MenuParams& initParams) {
    const StoryModeMission& mission = *initParams.Get<const StoryModeMission*>(MISSION);
    mMaxDiamondCost = mission.DiamondRequire;
    // At least 1, because `DiamondPrice` divides by it.
    mMaxCooldown = std::max(1, mission.WaitTime);
    mCallback = initParams.ActionAt(ACTION);
    Refresh();
}

void StoryLockPopup::Refresh() {
    if (SecondsLeft() > 0) {
        WaitTimeText->Text =
            fmt::format("Let our heroes rest a little bit!\nRemain time: {}", Utility::TimeFormat(SecondsLeft()));
        DiamondPriceText->Text = fmt::format("x{}", DiamondPrice());
    } else if (IsRunning()) {
        Pop();
        // `mCallback` is emptied before the call, so the action runs once even if `Refresh` is
        // called again.
        if (const Action action = std::exchange(mCallback, nullptr)) action();
    }
}

int StoryLockPopup::DiamondPrice() const {
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    // The price falls with the time left: at a full price of 10 for 600 seconds, 301 seconds give
    // 5.02, rounded up to 6. The upper bound keeps the cast to int in range.
    return static_cast<int>(std::clamp(std::ceil(SecondsLeft() * mMaxDiamondCost / mMaxCooldown), 1.0, HIGHEST));
}

void StoryLockPopup::Reduce(double seconds) {
    GameData::I().ReduceStoryModeLockTime(seconds);
    Refresh();
}

void StoryLockPopup::OnAds() {
    OfferRewardedVideo(UIIdentifier, [this](bool earned) {
        if (earned) Reduce(AdsTimeReduce);
    });
}

void StoryLockPopup::OnBuy() {
    // Nothing is charged once the wait is over. The extra second takes the stored time past its
    // end.
    if (SecondsLeft() > 0 && GameData::I().UseHardCurrency(DiamondPrice())) Reduce(SecondsLeft() + 1);
}

void StoryLockPopup::OnBack() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    Pop();
}
