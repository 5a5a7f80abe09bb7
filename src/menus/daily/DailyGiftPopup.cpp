/*
 * Draws the gift calendar and passes the claim of today's gift to DailyTaskManager. Init lays out
 * a card per day from the number of gifts claimed so far, which is also the index of the current
 * day. Both buttons end in ClaimAndClose, the plain one at once and the other when the video
 * reports back.
 */
#include "menus/daily/DailyGiftPopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/MenuButtons.h"
#include "menus/daily/DailyTaskManager.h"
#include "services/ads/RewardedVideo.h"

REGISTER_COMPONENT(DailyGiftItem)
REGISTER_COMPONENT(DailyGiftPopup)

void DailyGiftItem::ShowGift(const RewardData& gift, Color amountColor) {
    const int type = IndexOf(gift._Type);
    ShowOnly(RewardType, type);
    // Inside this class the list RewardType hides the enum of the same name, hence the leading
    // colons below.
    switch (gift._Type) {
        case ::RewardType::ZENIE:
        case ::RewardType::DIAMOND:
            RewardAmount.at(type)->Text = fmt::format("x{}", gift.CurrentAmount());
            RewardAmount.at(type)->Tint = amountColor;
            break;
        case ::RewardType::CHARACTER:
            // For a fighter the amount is not a quantity but the id in the fighter table.
            RewardImage.at(type)->Picture = ConfigDataManager::Fighter(gift.OriginAmount()).avatar_full;
            break;
        default: Log::Error("DailyGiftPopup UNKNOW REWARD TYPE");
    }
}

void DailyGiftPopup::OnWake() {
    ButtonClaim->Clicked.Subscribe(this, &DailyGiftPopup::OnClaim);
    ButtonClaimAds->Clicked.Subscribe(this, &DailyGiftPopup::OnClaimAds);
}

void DailyGiftPopup::Init(const MenuParams&) {
    const ConfigDailyReward& calendar = GlobalInfo::GetConfigDailyReward();
    const int days = std::ssize(calendar.OriginReward);
    // With 3 gifts claimed, indices 0 to 2 are marked claimed and index 3, labelled DAY 4, is the
    // current one.
    const int today = DailyTaskManager::I().GetDailyRewardClaimedTime();
    for (int day = 0; day < days; ++day) {
        const RewardData& origin = calendar.OriginReward[day];
        const bool isClaimed = day < today;
        const bool isToday = day == today;
        // Claimed days keep their original gift: a fighter won there is owned by now, and without
        // this test the card would switch to the alternative. For the current day the choice must
        // match GetCurrentDailyReward, which decides what is granted.
        const bool isReplaced = !isClaimed && origin._Type == RewardType::CHARACTER &&
                                GameData::I().IsUnlockedFighter(origin.OriginAmount());
        const RewardData& gift = isReplaced ? calendar.AlternativeReward.at(day) : origin;

        DailyGiftItem& card = *DailyGift.at(day);
        card.ShowGift(gift, isToday ? CurrentClaimAmountTextColor : NormalClaimAmountTextColor);
        // The last day keeps its special background even when claimed, except while it is the
        // current one.
        const Sprite otherDay = day == days - 1 ? SpecialBackgroundSprite : ClaimedBackgroundSprite;
        card.Background->Picture = isToday ? CurrentBackgroundSprite : otherDay;
        card.ClaimedFade->SetActive(isClaimed);
        card.ClaimText->Text = isClaimed ? "CLAIMED" : fmt::format("DAY {}", day + 1);
        card.ClaimText->Tint = isToday ? CurrentClaimTextColor : NormalClaimTextColor;
        // A fighter is never multiplied, so a video would add nothing.
        if (isToday) ButtonClaimAds->Object().SetActive(gift._Type != RewardType::CHARACTER);
    }
}

void DailyGiftPopup::OnClaim() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    ClaimAndClose(1);
}

void DailyGiftPopup::OnClaimAds() {
    // A video that was not earned still claims the single gift.
    OfferRewardedVideo(UIIdentifier, [this](bool earned) { ClaimAndClose(earned ? 2 : 1); });
}

void DailyGiftPopup::ClaimAndClose(int multiplier) {
    // The plain claim can be made while a video is on its way, and the second of the two must not take tomorrow's gift.
    if (DailyTaskManager::I().HasDailyReward()) DailyTaskManager::I().ClaimDailyReward(multiplier);
    // Whichever claim comes second may find the popup closed already.
    if (IsRunning()) Pop();
}
