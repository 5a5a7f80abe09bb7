/*
 * Runs the prize wheel from payment to payout. A button pays for a spin, the draw fixes the
 * sector, and only then does the wheel turn to show it. A single spin is paid out shortly after
 * the wheel rests, a tenfold one after a fixed delay. mIsSpinning is set as the wheel starts and
 * cleared at the payout; meanwhile the spin buttons, the fighter claim and leaving are refused.
 * After a win that can be owned, the sectors are refreshed, since an owned reward gives way to
 * currency.
 */
#include "menus/casino/CasinoMenu.h"

#include <numbers>

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/casino/CasinoRewardItem.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/popups/AdsMessagePopup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace {
constexpr float FULL_TURN = 360;
constexpr float SECTOR_DEGREES = FULL_TURN / CasinoMenu::SECTOR_COUNT;
// Half a sector is 22.5 degrees, so the wheel rests at least 10.5 degrees from a border.
constexpr float JITTER_DEGREES = 12;
constexpr int FEWEST_TURNS = 12, MOST_TURNS = 17;
constexpr float SPIN_SECONDS = 5.5f;
constexpr float REWARD_DELAY = 0.2f;
// Shorter than SPIN_SECONDS: the ten rewards appear while the wheel is still turning.
constexpr float TEN_REWARDS_DELAY = 3;

/// The ways in which the wheel runs down, so that no two spins feel alike.
constexpr std::array<float (*)(float), 6> RUN_DOWNS = {
    [](float t) { return std::sin(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return 1 - std::pow(1 - t, 2.0f); },
    [](float t) { return 1 - std::pow(1 - t, 3.0f); },
    [](float t) { return 1 - std::pow(1 - t, 4.0f); },
    [](float t) { return 1 - std::pow(1 - t, 5.0f); },
    [](float t) { return std::sqrt(t * (2 - t)); }};

/// The fighters who are earned by spinning, the cheapest first.
const std::vector<const ConfigFighterRecord*>& CasinoSpecialReward() {
    return ConfigDataManager::fightertypeList[CurrencyType::CASINO];
}

/// Null once all are owned.
const ConfigFighterRecord* NextCasinoFighter() {
    for (const ConfigFighterRecord* fighter : CasinoSpecialReward()) {
        if (!GameData::I().IsUnlockedFighter(fighter->id)) return fighter;
    }
    return nullptr;
}

/// Each fighter has an equal stretch of the bar, which waits at the first who is earned and not claimed.
float BarFill(int spins) {
    // With prices 50 and 150 and 100 spins, the bar shows (1 + 0.5) / 2 = 0.75 if the first
    // fighter is claimed, and 0.5 if not.
    float passed = 0;
    int lastPrice = 0;
    for (const ConfigFighterRecord* fighter : CasinoSpecialReward()) {
        const int price = fighter->unlock_price;
        passed += spins >= price ? 1 : static_cast<float>(spins - lastPrice) / std::max(1, price - lastPrice);
        if (spins < price || !GameData::I().IsUnlockedFighter(fighter->id)) break;
        lastPrice = price;
    }
    return std::clamp(passed / std::max<int>(1, std::ssize(CasinoSpecialReward())), 0.0f, 1.0f);
}

double SecondsToFreeSpin() {
    return Utility::SecondsUntil(GameData::I().NextCasinoTime());
}

void Claim(RewardType type, int amount, bool hasPopup = true) {
    GameData::I().ClaimReward(type, amount, GlobalInfo::UIMenuCasino, hasPopup);
}
}  // namespace

REGISTER_COMPONENT(CasinoMenu)

void CasinoMenu::OnWake() {
    // The check is made at the click and before the action, so a click during a spin costs
    // nothing.
    const auto whenAtRest = [this](const Handle<Button>& button, Action action) {
        button->Clicked.Subscribe(this, [this, action] {
            if (!mIsSpinning) action();
        });
    };
    BackButton->Clicked.Subscribe(this, &CasinoMenu::Pop);
    whenAtRest(FreeButton, [this] { OnFreeSpin(); });
    whenAtRest(SoftCurrencyButton, [this] { OnGoldSpin(); });
    whenAtRest(AdsButton, [this] { OnVideoSpin(); });
    whenAtRest(SpecialRewardClaimButton, [this] { OnClaimFighter(); });
    whenAtRest(HardCurrencyButton, [this] {
        if (GameData::I().UseHardCurrency(CasinoSpin10XDiamondCost)) SpinTenTimes(SpinType::DiamondSpin);
    });
    whenAtRest(SoftCurrencyX10Button, [this] {
        if (GameData::I().UseSoftCurrency(CasinoSpin10XGoldCost)) SpinTenTimes(SpinType::ZenniX10Spin);
    });
    // Hidden here, yet still needed: the tenfold popup clicks it for its gold choice.
    SoftCurrencyX10Button->Object().SetActive(false);
    SoftCurrencyPrice->Text = std::to_string(CasinoSpinCost);
    SoftCurrencyX10Price->Text = std::to_string(CasinoSpin10XGoldCost);
    HardCurrencyPrice->Text = std::to_string(CasinoSpin10XDiamondCost);

    // The Bonus lists need an entry for each casino fighter, as at() throws on a shorter one.
    for (int entry = 0; const ConfigFighterRecord* fighter : CasinoSpecialReward()) {
        BonusCharColor.at(entry)->Tint = fighter->BackgroundColor;
        BonusCharImage.at(entry)->Picture = fighter->avatar;
        BonusCharIndex.at(entry++)->Text = std::to_string(fighter->unlock_price);
    }
    // The wheel in use is static and may be left over from an earlier menu; Init replaces what is
    // owned.
    sCurrentRewards = &sCharacterCasino;
}

void CasinoMenu::OnEnable() {
    AdsManager::EventOnRewardAdsChanged.Subscribe(this, &CasinoMenu::UpdateButtons);
}

void CasinoMenu::OnDisable() {
    AdsManager::EventOnRewardAdsChanged.Unsubscribe(this);
}

void CasinoMenu::Init(const MenuParams&) {
    HardCurrencyButton->Object().SetActive(GameRemoteConfig::I().Casino10XSpin);
    BonusProgressFill->Object().Parent()->SetActive(GameRemoteConfig::I().CasinoSpecialReward);
    UpdateReward();
    UpdateButtons();
    UpdateSpecialRewardProgress();
}

void CasinoMenu::Pop() {
    // Holds for the back button and HandleSafeChoice alike, and keeps the menu open until the
    // payout.
    if (mIsSpinning) return;
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

void CasinoMenu::OnFrame() {
    // The countdown only matters while the free button is hidden.
    if (!FreeButton->Object().IsActive()) UpdateButtons();
}

void CasinoMenu::UpdateReward() {
    // Must come before the items are filled, as it may change sectors or switch to the other
    // wheel.
    ReplaceOwnedRewards();
    for (int index = 0; const CasinoRewardConfig& sector : *sCurrentRewards) {
        RewardItem.at(index++)->SetReward(sector.type, sector.amount());
    }
}

void CasinoMenu::UpdateButtons() {
    // Exactly one of the free and the gold button is shown, depending on the wait.
    const double wait = SecondsToFreeSpin();
    FreeButton->Object().SetActive(wait <= 0);
    SoftCurrencyButton->Object().SetActive(wait > 0);
    FreeCountdown->Text = wait > 0 ? fmt::format("Free on {}", Utility::TimeFormat(wait)) : "";
}

void CasinoMenu::UpdateSpecialRewardProgress() {
    for (int entry = 0; const ConfigFighterRecord* fighter : CasinoSpecialReward()) {
        const bool isOwned = GameData::I().IsUnlockedFighter(fighter->id);
        BonusCharColor.at(entry)->Finish = BonusCharImage.at(entry)->Finish =
            isOwned ? Material::Normal : GlobalInfo::I().GreyMaterial;
        BonusCharClaimed.at(entry++)->SetActive(isOwned);
    }
    const int spins = GameData::I().CasinoSpinTime();
    BonusProgressFill->FillAmount = BarFill(spins);

    const ConfigFighterRecord* next = NextCasinoFighter();
    // Hides the whole claim area once every casino fighter is owned.
    SpecialRewardClaimButton->Object().Parent()->SetActive(next != nullptr);
    if (!next) return;
    SpecialRewardProgressText->Text =
        fmt::format("SPIN {} TIMES\nTO GET HERO", std::max(0, next->unlock_price - spins));
    SpecialRewardClaimButton->Object().SetActive(spins >= next->unlock_price);
}

void CasinoMenu::OnFreeSpin() {
    // Comes before the spin because SpinOnce ends by refreshing the buttons from the next free
    // time.
    GameData::I().UseFreeCasino(FreeCooldownTime);
    SpinOnce(SpinType::FreeSpin);
}

void CasinoMenu::OnGoldSpin() {
    if (GameData::I().UseSoftCurrency(CasinoSpinCost)) SpinOnce(SpinType::ZenniSpin);
}

void CasinoMenu::OnVideoSpin() {
    OfferRewardedVideo(UIIdentifier, [this](bool earned) {
        if (earned) SpinForVideo();
    });
}

void CasinoMenu::SpinForVideo() {
    if (IsRunning() && !mIsSpinning) return SpinOnce(SpinType::VideoSpin);

    // The video came late, and the player has left or set the wheel going: the spin is paid out without it.
    const CasinoRewardConfig& reward = sCurrentRewards->at(RandomReward());
    // UpdateReward may rewrite the sector that `reward` refers to, so the claim comes first.
    Claim(reward.type, reward.amount());
    UpdateReward();
    CountSpins(SpinType::VideoSpin, 1);
}

void CasinoMenu::OnClaimFighter() {
    // Looked up afresh, so a claim with no fighter left does nothing. The amount is the fighter's
    // id.
    if (const ConfigFighterRecord* next = NextCasinoFighter()) Claim(RewardType::CHARACTER, next->id);
    UpdateSpecialRewardProgress();
}

void CasinoMenu::SpinOnce(SpinType type) {
    const int sector = RandomReward();
    // The sector is already decided; the wheel only acts it out. Its reward is looked up at the
    // payout.
    RequestSpin(sector, [this, sector] {
        Tween::Wait(*this, REWARD_DELAY)
            .OnComplete([this, sector] { OfferReward(sCurrentRewards->at(sector)); })
            .Play();
    });
    CountSpins(type, 1);
    UpdateButtons();
}

void CasinoMenu::SpinTenTimes(SpinType type) {
    const TenSectors sectors = Spin10X();
    // The wheel stops at the first of the ten draws. The payout has its own timer, not `onRest`,
    // because the next spin may begin before the wheel rests and would drop that callback.
    RequestSpin(sectors.front(), nullptr);
    Tween::Wait(*this, TEN_REWARDS_DELAY).OnComplete([this, sectors] { ClaimTen(sectors); }).Play();
    CountSpins(type, MULTI_SPIN);
}

// Spins count from their start, not their payout. The claim button may thus appear during a spin,
// but it reacts only after the payout.
void CasinoMenu::CountSpins(SpinType type, int count) {
    GameTracking::TrackCasino(type);
    DailyTaskManager::I().UpdateMissionProgress(DailyMission::SPIN_CASINO, count);
    GameData::I().AddCasinoSpinTime(count);
    UpdateSpecialRewardProgress();
}

void CasinoMenu::RequestSpin(int sector, Action onRest) {
    mIsSpinning = true;
    // After a tenfold payout the last turn may still be running, and two tweens would fight over
    // the angle.
    if (mSpinTween) mSpinTween->Stop();

    // Drops whole turns, so that the angle does not grow from spin to spin.
    const float from = std::fmod(RotateObject->LocalAngle(), FULL_TURN);
    // Sector 2 has its centre at 45 * 2.5 = 112.5, so the wheel rests between 100.5 and 124.5,
    // inside the sector's 90 to 135.
    const float rest = SECTOR_DEGREES * (sector + 0.5f) - Random::Float(-JITTER_DEGREES, JITTER_DEGREES);
    // Whole turns are subtracted, which leaves the resting place unchanged: 112.5 less 12 turns is
    // -4207.5.
    const float to = rest - FULL_TURN * Random::Int(FEWEST_TURNS, MOST_TURNS + 1);
    // Each curve in RUN_DOWNS gives 0 at 0 and 1 at 1, so the wheel ends exactly on `to` whichever
    // is picked.
    const Tween::Apply turn = [wheel = RotateObject, runDown = Random::Pick(RUN_DOWNS), from, to](float t) {
        wheel->SetLocalAngle(std::lerp(from, to, runDown(t)));
    };
    // The ease is linear because the picked curve already shapes the motion.
    mSpinTween = Tween(RotateObject, SPIN_SECONDS, [turn] { return turn; })
                     .WithEase(Ease::Linear)
                     .OnComplete(std::move(onRest))
                     .Play();
}

void CasinoMenu::OfferReward(const CasinoRewardConfig& reward) {
    mIsSpinning = false;
    // Copied, because the popup's callbacks run later, when the sector may hold something else.
    const RewardType type = reward.type;
    const int amount = reward.amount();
    // Only currency can be doubled. Claiming it changes no ownership, so this branch needs no
    // refresh of the sectors.
    if (reward.IsCurrency() && AdsManager::I().IsRewardAvailable()) {
        AdsMessagePopup::OfferToDouble(
            type, amount, [type, amount] { Claim(type, amount); },
            [this, type, amount] { ClaimDoubled(type, amount); });
    } else {
        Claim(type, amount);
        UpdateReward();
    }
}

void CasinoMenu::ClaimDoubled(RewardType type, int amount) {
    const auto claim = [type, amount](bool earned) { Claim(type, earned ? 2 * amount : amount); };
    // If no video is offered, the plain amount is paid at once. Otherwise the callback pays: 15
    // becomes 30 if the video was earned.
    if (!OfferRewardedVideo(UIIdentifier, claim)) claim(false);
}

void CasinoMenu::ClaimTen(const TenSectors& sectors) {
    std::vector<const CasinoRewardConfig*> won;
    for (const int sector : sectors) {
        // The pointers stay valid even if the refresh below switches wheels, since both wheels are
        // static arrays.
        const CasinoRewardConfig& reward = *won.emplace_back(&sCurrentRewards->at(sector));
        Claim(reward.type, reward.amount(), false);
        // Refreshed within the loop, so that later draws are looked up on the wheel as this win
        // has left it.
        if (!reward.IsCurrency()) UpdateReward();
    }
    // The sectors are shown as they stand now: a fighter who was just won has had a popup of their own.
    TenRewards shown;
    // Copies the rewards, so later changes to the wheel do not reach the popup. Each sector added
    // one entry, which fills `shown` exactly.
    std::ranges::transform(won, shown.begin(), [](const CasinoRewardConfig* reward) { return *reward; });
    CanvasManager::Push(GlobalInfo::UIPopupCasino10XSpin, {Handle<CasinoMenu>(this), shown});
    // Lets the buttons react again, which the popup's offer of ten more relies on.
    mIsSpinning = false;
}
