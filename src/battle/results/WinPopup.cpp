/*
 * Works out what a won battle pays, shows it, and lets the player take it plain, doubled for a
 * video, or not at all. `Init` fixes the type and amount that the later steps read. A claim leaves
 * for the menu through its callback, and skipping leaves directly; `mIsSettled` lets only the
 * first claim through. The promotions run apart from the popup, as static functions that use none
 * of its state.
 */
#include "battle/results/WinPopup.h"

#include "battle/BattleManager.h"
#include "battle/results/BattleExit.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/popups/MessagePopup.h"
#include "menus/store/IAPStoreMenu.h"
#include "menus/tournament/TournamentManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"
#include "services/iap/GameIAP.h"

REGISTER_COMPONENT(WinPopup)

namespace {

constexpr float PROMOTION_DELAY = 0.0001f;
constexpr std::array WINS_THAT_ASK_FOR_A_RATING = {3, 6, 9};

/// Nothing, for a mode that pays nothing at its difficulty: training pays nothing at all.
const RewardData& RewardOf(GameMode mode) {
    // Static, because the function returns a reference that must outlive the call.
    static const RewardData NOTHING;
    const std::vector<RewardData>& rewards = GlobalInfo::GetConfigGameMode(mode).Rewards;
    // The cast turns a negative index into a huge one, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(IndexOf(GameData::I().GetDifficulty(mode)));
    return index < rewards.size() ? rewards[index] : NOTHING;
}

/// Empty while a trial is left today.
Action TrialCooldownNotice(int fighterId) {
    if (DailyTaskManager::I().CanFreeTry()) return nullptr;
    return [fighterId] {
        // Built when the notice is shown, not when it is created, so the remaining time is
        // current.
        const std::string text = fmt::format("Come back tomorrow for more trial fighters!\nCooldown time {}s",
                                             Utility::TimeFormat(DailyTaskManager::NextResetRemainSeconds()));
        CanvasManager::Push(GlobalInfo::UIPopupFighterMessage, {"", text, nullptr})
            .As<FighterMessagePopup>()
            ->SetCharacter(fighterId);
    };
}

}  // namespace

void WinPopup::OnWake() {
    ButtonNormal->Clicked.Subscribe(this, [this] { Claim(mRewardAmount); });
    ButtonSkip->Clicked.Subscribe(this, &WinPopup::ToMainMenu);
    ButtonAds->Clicked.Subscribe(this, &WinPopup::ShowAds);
}

void WinPopup::Init(const MenuParams&) {
    mViewAdsReward = mIsSettled = false;
    const GameMode mode = GameData::I().CurrentGameMode();
    // A tournament win reports its result and leaves before any reward is worked out, so nothing
    // is claimed here.
    if (mode == GameMode::TOURNAMENT) {
        TournamentManager::I().OnMatchResult(true);
        Pop();
        return Leave(GlobalInfo::UIMenuTournament);
    }

    mRewardType = RewardOf(mode)._Type;
    mRewardAmount = mode == GameMode::SURVIVAL ? GetZenieReward_Survival() : RewardOf(mode).CurrentAmount();
    if (mRewardAmount > 0) SchedulePromotion();
    // With nothing to choose, the claim is made at once. An amount of 0 goes through it too, since
    // the way to the menu hangs on the claim's callback.
    if (!ShowReward()) {
        Claim(mRewardAmount);
        Pop();
    }
}

bool WinPopup::ShowReward() {
    const std::vector<Sprite>& icons = GlobalInfo::I().RewardIcon;
    const bool isEmpty = mRewardAmount == 0;
    const bool isFighter = !isEmpty && mRewardType == RewardType::CHARACTER;
    const bool hasChoice = !isEmpty && !isFighter;

    AdsRewardImage[0]->Object().Parent()->SetActive(!isEmpty);
    for (int type = 0; type < ENUM_COUNT<RewardType>; ++type) {
        AdsRewardImage[type]->Object().SetActive(type == IndexOf(mRewardType));
    }
    // A fighter's icon starts as the first sprite too, and is replaced by the avatar below.
    for (const Handle<Image>& icon : RewardIcon) icon->Picture = icons.at(hasChoice ? IndexOf(mRewardType) : 0);
    ButtonAds->Object().SetActive(hasChoice);
    NormalRewardText->Object().SetActive(!isFighter);
    NormalRewardText->Text = isFighter ? "" : fmt::format("x{}", mRewardAmount);
    AdsRewardText->Text = fmt::format("x{}", 2 * mRewardAmount);

    if (isEmpty) {
        ContentText->Text = "You have already claimed this reward!";
    } else if (isFighter) {
        ContentText->Text = "You unlock a character!";
        // For a fighter the amount is its id, not a quantity. Without a record the pictures stay
        // as they are.
        if (const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(mRewardAmount)) {
            RewardIcon.at(0)->Picture = fighter->avatar;
            AdsRewardImage[IndexOf(RewardType::CHARACTER)]->Picture = fighter->avatar_full;
        }
    } else {
        ContentText->Text = "You can watch Video Ads to x2 reward!";
    }
    return hasChoice;
}

void WinPopup::HandleSafeChoice() {
    // The skip button comes first, so the safe choice passes the reward up where both buttons are
    // shown.
    for (const Handle<Button>& button : {ButtonSkip, ButtonNormal}) {
        if (button->Object().IsActiveInScene()) return button->Click();
    }
}

void WinPopup::Claim(int amount) {
    if (std::exchange(mIsSettled, true)) return;
    GameData::I().ClaimReward(mRewardType, amount, UIIdentifier, true, [this] { ToMainMenu(); });
}

void WinPopup::ShowAds() {
    if (mIsSettled) return;
    OfferRewardedVideo(UIIdentifier, [this](bool earned) {
        if (!earned) return;
        // Set before the claim, because `Leave` reports it when the claim's callback runs. `Claim`
        // checks again whether the reward was settled while the video played.
        mViewAdsReward = true;
        Claim(Doubled(mRewardType, mRewardAmount));
    });
}

void WinPopup::Leave(const char* menu) {
    // Skipping settles the reward as well, so a video that ends afterwards pays nothing.
    mIsSettled = true;
    BattleExit::Begin({.Location = UIIdentifier,
                       .Menu = menu,
                       .Track = GameTracking::TrackWinMode,
                       .HasWatchedVideo = mViewAdsReward});
}

int WinPopup::Doubled(RewardType type, int amount) {
    // A fighter's amount is an id, so doubling 7 would grant fighter 14 instead.
    return type == RewardType::ZENIE || type == RewardType::DIAMOND ? 2 * amount : amount;
}

int WinPopup::GetZenieReward_Survival() {
    const RewardData& reward = RewardOf(GameMode::SURVIVAL);
    if (reward._Type != RewardType::ZENIE) return 0;

    const BattleManager& battle = BattleManager::I();
    const int gold = reward.CurrentAmount();
    const int teams = battle.GetDefeatNumber();
    // From the third team on, the fallen of an unfinished team no longer count: with 100 gold, 3
    // teams pay 400 and 4 pay 600.
    if (teams > 2) return gold * (2 * teams - 2);

    // An unfinished team pays a third for each of its fallen, rounded up.
    const int fallen = static_cast<int>(battle.NPCInfo.CharacterList.size()) - battle.NPCInfo.AliveCount();
    const int base = teams == 2 ? 2 * gold : gold / 2;
    // Adding `MaxChar - 1` before dividing rounds up. With teams of three and 100 gold, one team
    // and two fallen pay 50 + 34 = 84; two teams and one fallen pay 200 + 67 = 267.
    return (teams > 0 ? base : 0) + (fallen * base + GlobalInfo::MaxChar - 1) / GlobalInfo::MaxChar;
}

void WinPopup::SchedulePromotion() {
    // The routine runs on the game manager and captures nothing, so it does not need the popup to
    // be still open.
    GameManager::I().StartRoutine(Utility::CRDelayFunction(PROMOTION_DELAY, [] {
        const GameData& player = GameData::I();
        if (!player.RateStatus() && std::ranges::count(WINS_THAT_ASK_FOR_A_RATING, player.GetWinCount()) > 0) {
            CanvasManager::Push(GlobalInfo::UIPopupRate);
        } else {
            CheckFreeTryPromo();
        }
    }));
}

void WinPopup::CheckFreeTryPromo() {
    int tried = NO_FIGHTER, buyable = NO_FIGHTER;
    // Empty slots and owned fighters are passed over. The first fighter with a pack ends the
    // search, even if an earlier one could be bought; otherwise the first buyable one is kept,
    // while `tried` moves on to the last.
    for (const int id : GameManager::I().P1FighterID) {
        if (id < 0 || GameData::I().IsUnlockedFighter(id)) continue;
        tried = id;
        if (const auto packs = IAPStoreMenu::DurablePacksWith(id); !packs.empty()) {
            CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {packs.front()->Identifier, TrialCooldownNotice(id)});
            return;
        }
        // This relies on the order of `CurrencyType`: what comes after `ADS` does not count as
        // buyable.
        if (buyable == NO_FIGHTER && ConfigDataManager::Fighter(id).price_type <= CurrencyType::ADS) buyable = id;
    }
    if (tried == NO_FIGHTER) return;

    const Action decline = TrialCooldownNotice(tried);
    if (buyable != NO_FIGHTER) {
        CanvasManager::Push(GlobalInfo::UIPopupBuyFighter, {buyable, decline});
    } else if (decline) {
        decline();
    }
}
