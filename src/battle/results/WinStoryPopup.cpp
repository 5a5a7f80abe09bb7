/*
 * Turns the surviving team into stars, decides whether the mission still owes its reward, and
 * offers that reward in a plain area, a video area or both. Both buttons end in `Settle`, which
 * pays at most once, saves the progress and then leaves. The mission's old rank must be read
 * before that save, since it tells a first win from a repeated one. `mReward` stays empty when
 * nothing is owed, and the display and the payment both follow from it.
 */
#include "battle/results/WinStoryPopup.h"

#include "battle/BattleManager.h"
#include "battle/results/BattleExit.h"
#include "battle/results/WinPopup.h"
#include "fighters/BaseCharacter.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/widgets/Portrait.h"
#include "menus/story/StoryModeMenu.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"

REGISTER_COMPONENT(WinStoryPopup)

namespace {

constexpr int MOST_STARS = 3;
constexpr int SLOTS_PER_AREA = 3;
/// From this mission on, a fighter is granted only for a video.
constexpr int FIRST_VIDEO_ONLY_MISSION = 10;
constexpr float PLAYER_PORTRAIT_SCALE = 0.8f, OPPONENT_PORTRAIT_SCALE = 0.7f;
constexpr Color FALLEN_NAME_TINT{0.4745098f, 0.4901961f, 0.5137255f};

const StoryModeMission& Mission() {
    // `CurrentMission` must point at a mission from `Init` until the progress is saved, as it is
    // read anew each time.
    return *StoryModeMenu::CurrentMission;
}

Material GreyIf(bool isGrey) {
    return isGrey ? GlobalInfo::I().GreyMaterial : Material::Normal;
}

}  // namespace

void WinStoryPopup::OnWake() {
    ExitButton->Clicked.Subscribe(this, &WinStoryPopup::ChooseNormalReward);
    AdsButton->Clicked.Subscribe(this, &WinStoryPopup::ChooseDoubleReward);
}

void WinStoryPopup::Init(const MenuParams&) {
    mViewAdsReward = mIsSettled = false;
    const int missionId = Mission().MissionID;
    // Only the first play is tracked, so later wins of the mission do not count as first results.
    if (GameData::I().GetStoryMissionPlayTime(missionId) == 1) {
        GameTracking::TrackStoryModeLevelFirstPlayResult(missionId, "win");
    }

    const BattleInformation& player = BattleManager::I().PlayerInfo;
    ShowTeam(player, 0, PLAYER_PORTRAIT_SCALE);
    ShowTeam(BattleManager::I().NPCInfo, GlobalInfo::MaxChar, OPPONENT_PORTRAIT_SCALE);
    // Each fallen fighter costs a star, whatever the team's size: one fallen of three leaves 2
    // stars, and a lone survivor who fought alone earns 3.
    mMissionStar = MOST_STARS - (static_cast<int>(player.CharacterList.size()) - player.AliveCount());
    ShowStars();

    // Cleared first, so that a reward from an earlier showing cannot be paid again.
    mReward.reset();
    if (GameData::I().GetStoryMissionRank(missionId) == 0 && mMissionStar > 0) {
        if (Mission().Reward._Type == RewardType::CUSTOM) {
            // The reward stays empty, so the popup shows the notice and the player can still exit.
            Log::Error("Not support reward");
        } else {
            mReward = Mission().Reward;
        }
    }
    ShowOffer();
    WinPopup::SchedulePromotion();
}

void WinStoryPopup::ShowTeam(const BattleInformation& side, int firstCard, float portraitScale) const {
    for (int slot = 0; slot < GlobalInfo::MaxChar; ++slot) {
        // Both teams share the card lists: with `firstCard` 3, slot 1 is card 4. The lists must
        // therefore hold twice `MaxChar` entries.
        const int card = firstCard + slot;
        const bool isTaken = slot < std::ssize(side.CharacterList);
        CharacterAvatarObj.at(card)->SetActive(isTaken);
        if (!isTaken) continue;

        const BaseCharacter& fighter = *side.CharacterList[slot];
        const ConfigFighterRecord& record = ConfigDataManager::Fighter(fighter.CharacterId);
        HeroBackground.at(card)->Tint = record.BackgroundColor;
        PlacePortrait(*HeroImage.at(card), record.avatar_full, portraitScale);
        HeroBackground[card]->Finish = HeroImage[card]->Finish = GreyIf(fighter.isDead());
        DeadIcon.at(card)->SetActive(fighter.isDead());
        HeroName.at(card)->Text = record.name;
        HeroName[card]->Tint = fighter.isDead() ? FALLEN_NAME_TINT : Color();
    }
}

void WinStoryPopup::ShowStars() const {
    for (int star = 0; star < MOST_STARS; ++star) {
        StoryRankFXImage.at(star)->Object().SetActive(star < mMissionStar);
        StoryRankImage.at(star)->Finish = GreyIf(star >= mMissionStar);
    }
}

void WinStoryPopup::ShowOffer() const {
    // All slots go dark first, because `ShowReward` only switches on the one that it fills.
    for (const Handle<SceneObject>& slot : RewardTypeObject) slot->SetActive(false);
    for (const Area area : {PLAIN, FOR_VIDEO}) {
        RewardArea[area]->SetActive(IsOnOffer(area));
        if (IsOnOffer(area)) ShowReward(area);
    }
    NoRewardNotice->SetActive(!mReward);
    AdsButton->Object().SetActive(IsOnOffer(FOR_VIDEO));
    // Gold reads CLAIM and DOUBLE. A fighter for a video reads EXIT and CLAIM, since the plain
    // button then grants nothing.
    TextExitButton->Text = IsOnOffer(PLAIN) ? "CLAIM" : "EXIT";
    TextAdsButton->Text = IsOnOffer(PLAIN) ? "DOUBLE" : "CLAIM";
}

void WinStoryPopup::ShowReward(Area area) const {
    const RewardType type = mReward->_Type;
    // The third type in the video area, for example, is slot 2 + 3 * 1 = 5.
    const int slot = IndexOf(type) + SLOTS_PER_AREA * area;
    RewardTypeObject.at(slot)->SetActive(true);
    if (type == RewardType::CHARACTER) {
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(AmountIn(area));
        RewardImage.at(slot)->Picture = fighter.avatar_full;
        RewardAmount.at(slot)->Text = fighter.name;
    } else {
        RewardImage.at(slot)->Picture = (type == RewardType::ZENIE ? GoldSprites : DiamondSprites)[area];
        RewardAmount.at(slot)->Text = std::to_string(AmountIn(area));
    }
}

bool WinStoryPopup::IsOnOffer(Area area) const {
    if (!mReward) return false;
    if (mReward->_Type != RewardType::CHARACTER) return true;
    // A fighter cannot be doubled, so it is on offer in just one area: the plain one up to mission
    // 9, the video one from mission 10.
    return area == (Mission().MissionID < FIRST_VIDEO_ONLY_MISSION ? PLAIN : FOR_VIDEO);
}

int WinStoryPopup::AmountIn(Area area) const {
    // For a fighter this is its id, which `Doubled` leaves alone, so both areas name the same one.
    return area == PLAIN ? mReward->CurrentAmount() : WinPopup::Doubled(mReward->_Type, mReward->CurrentAmount());
}

void WinStoryPopup::ChooseDoubleReward() {
    if (mIsSettled) return;
    OfferRewardedVideo(UIIdentifier, [this](bool earned) {
        if (!earned) return;
        mViewAdsReward = true;
        Settle(FOR_VIDEO);
    });
}

void WinStoryPopup::Settle(Area area) {
    // The first choice wins; a video that ends after the player has left the plain way pays
    // nothing more.
    if (std::exchange(mIsSettled, true)) return;
    // Exiting without the video skips the claim, yet the progress below is still saved.
    if (IsOnOffer(area)) GameData::I().ClaimReward(mReward->_Type, AmountIn(area), UIIdentifier, false);
    ToStoryMenu();
}

void WinStoryPopup::SaveStoryMode() const {
    GameData& player = GameData::I();
    const int missionId = Mission().MissionID;
    // Only a win at the frontier moves it: with progress 4, winning mission 4 makes it 5, while
    // replaying mission 2 changes nothing here.
    if (missionId >= player.GetStoryModeProgress()) {
        const int next = missionId + 1;
        GameTracking::TrackStoryModeFirstWinAtLevel(missionId);
        player.SetStoryModeProgress(next);
        GameTracking::TrackStoryModeProgress(next);

        const std::vector<StoryModeMission>& missions = GlobalInfo::GetConfigStoryMode().Data;
        // After the last mission there is no next one to look up, so no wait is set.
        if (next < std::ssize(missions) && missions[next].WaitTime > 0) {
            player.SetStoryModeLockTime(missions[next].WaitTime);
        }
    }
    // Stored on replays too. A stored rank above 0 withholds the reward from the next win.
    player.SetStoryMissionRank(missionId, static_cast<std::uint8_t>(mMissionStar));
}

void WinStoryPopup::ToStoryMenu() const {
    SaveStoryMode();
    BattleExit::Begin({.Location = UIIdentifier,
                       .Menu = GlobalInfo::UIMenuStoryMode,
                       .Track = GameTracking::TrackWinMode,
                       .HasWatchedVideo = mViewAdsReward});
}
