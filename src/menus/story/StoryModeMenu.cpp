/*
 * Draws the story map and leads from a tile to the choice of fighters. `OnWake` builds what stays
 * the same, the tiles and the dotted roads between them, and `Init` brings it up to the player's
 * progress on each opening. A click on an open tile either shows the lock popup or fills the
 * detail and sets `CurrentMission`, which is what makes Next available. Progress and lock time are
 * read from GameData whenever they are needed, so a change made by another popup shows at the next
 * update.
 */
#include "menus/story/StoryModeMenu.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"
#include "menus/popups/AdsMessagePopup.h"
#include "menus/story/StoryModeMissionItem.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/remoteconfig/GameRemoteConfig.h"

namespace {
constexpr int MISSIONS_PER_SECTION = 6;
constexpr float PORTRAIT_SCALE = 1.2f;
constexpr float DOT_SPACING = 30;
constexpr int ROAD_SAMPLES = 100;

const std::vector<StoryModeMission>& Missions() {
    return GlobalInfo::GetConfigStoryMode().Data;
}

/// The index of the first mission that is not cleared; their count once all are.
int Progress() {
    return std::min<int>(GameData::I().GetStoryModeProgress(), std::ssize(Missions()));
}

// The range test has to come before the indexing, since `Progress` equals the mission count once
// all are cleared. A mission without a waiting time is not locked, whatever lock time is stored.
bool IsNextMissionLocked() {
    return GameRemoteConfig::I().StoryModeWaitFeature && Progress() < std::ssize(Missions()) &&
           Missions()[Progress()].WaitTime > 0 &&
           Utility::GetCurrentTimeSecond() < GameData::I().GetStoryModeLockTime();
}

void ShowTeam(const std::vector<Handle<Image>>& portraits, const TeamIds& team) {
    for (std::size_t slot = 0; slot < portraits.size(); ++slot) {
        // A negative id marks an empty slot. A team shorter than the row of portraits leaves the
        // rest hidden.
        const bool isFilled = slot < team.size() && team[slot] >= 0;
        portraits[slot]->Object().SetActive(isFilled);
        if (isFilled)
            StandPortrait(*portraits[slot], ConfigDataManager::Fighter(team[slot]).avatar_full, PORTRAIT_SCALE);
    }
}
}  // namespace

REGISTER_COMPONENT(StoryModeMenu)
REGISTER_COMPONENT(StoryMissionPopup)

void StoryModeMenu::OnWake() {
    BackButton->Clicked.Subscribe(this, &StoryModeMenu::OnBack);
    NextButton->Clicked.Subscribe(this, &StoryModeMenu::OnConfirm);

    const int count = std::ssize(Missions());
    for (int index = 0; index < std::ssize(StoryMission); ++index) {
        StoryModeMissionItem& tile = *StoryMission[index];
        // One tile more than there are missions is shown, as the end of the last road. With 3
        // missions, tiles 0 to 3 are active and tile 3 has no data, so it ignores clicks.
        tile.Object().SetActive(index <= count);
        tile.SetData(index, index < count ? &Missions()[index] : nullptr);
        tile.ClickButton->Clicked.Subscribe(this, [this, index] { OnMapClicked(index); });
    }
    PrefabStoryMission->SetActive(false);
    // Segment n joins tiles n and n + 1, so there must be at least one tile more than missions, or
    // `at` throws. The ascending order matters too: each call appends its dots, and `Init` finds
    // them by segment number.
    for (int segment = 0; segment < count; ++segment) LayDots(segment);
}

// Walks the road in small steps and drops a dot whenever the last one is far enough behind. The
// way across grows evenly, while `DotConfig` bends the way up.
void StoryModeMenu::LayDots(int segment) {
    const Vec2 from = StoryMission.at(segment)->Object().Position();
    const Vec2 way = Vec2(StoryMission.at(segment + 1)->Object().Position()) - from;
    std::vector<Handle<Image>>& dots = mDotLineDict.emplace_back();
    Vec2 lastDot = from;
    for (int sample = 1; sample < ROAD_SAMPLES; ++sample) {
        const float across = static_cast<float>(sample) / ROAD_SAMPLES;
        const Vec2 point = from + way * Vec2(across, DotConfig.At(across, across));
        // On a level road of 400 units the samples lie 4 apart, so every eighth gets a dot, 32
        // units from the one before. Measuring from the tile at the start keeps the first dot
        // clear of it.
        if (glm::distance(point, lastDot) < DOT_SPACING) continue;

        const Handle<SceneObject> dot = DotPrefab.Instantiate(DotObjs.at(segment));
        dot->SetPosition(point);
        dots.push_back(dot->Get<Image>());
        lastDot = point;
    }
}

void StoryModeMenu::Init(const MenuParams&) {
    const int progress = Progress();
    for (const Handle<StoryModeMissionItem>& tile : StoryMission) tile->UpdateStatus(progress);
    ShowDetail(false);
    AdsManager::I().ShowBanner();
    UpdateLockTime();
    PointAtTile(progress);
    // Comes after `PointAtTile`, because the view is centred on where the indicator stands now.
    MapScrollContent->GetInParents<ScrollView>()->CentreOn(*CurrentMissionIndicatorObj);

    // `mLastDotCheck` remembers the roads already whitened, so a later opening handles just the
    // newly cleared ones. Progress is capped at the mission count, which is also the number of
    // roads.
    for (; mLastDotCheck < progress; ++mLastDotCheck) {
        for (const Handle<Image>& dot : mDotLineDict.at(mLastDotCheck)) dot->Tint = Color::White();
    }
    for (int section = 0; const Handle<Image>& image : UnlockedMapImage) {
        // A section opens when all missions before it are cleared: a progress of 7 gives 7 / 6 =
        // 1, so images 0 and 1 are shown.
        image->Object().SetActive(section++ <= progress / MISSIONS_PER_SECTION);
    }
}

void StoryModeMenu::OnFrame() {
    // Once the lock has run out, `UpdateLockTime` hides the sign, and with it these checks stop
    // until something shows it again.
    if (WaitTimeLockObj->IsActive()) UpdateLockTime();
}

void StoryModeMenu::UpdateLockTime() {
    WaitTimeLockObj->SetActive(IsNextMissionLocked());
    // When all missions are cleared, this is the extra tile after the last one.
    PlaceOnTile(*WaitTimeLockObj, Progress());
}

void StoryModeMenu::PlaceOnTile(SceneObject& marker, int index) const {
    marker.SetPosition(StoryMission.at(index)->Object().Position());
}

void StoryModeMenu::PointAtTile(int index) const {
    constexpr float GAP = 8;
    PlaceOnTile(*CurrentMissionIndicatorObj, index);
    SceneObject& arrow = *CurrentMissionIndicatorObj->Find("Arrow");
    // The shift is measured from the resting place; without this reset, the shift of an earlier
    // call would still be in the measured rectangle.
    arrow.SetAnchoredPosition({});
    arrow.Translate(Vec3(StoryMission.at(index)->ShiftClearOfBoss(arrow.Child(0)->WorldRect(), GAP), 0, 0));
}

void StoryModeMenu::ShowDetail(bool show) {
    NextButton->Object().SetActive(show);
    MiniPopup->SetActive(show);
}

void StoryModeMenu::OnMapClicked(int index) {
    const int progress = Progress();
    const StoryModeMissionItem& tile = *StoryMission.at(index);
    // Drops clicks on missions not yet reached and on the extra tile at the end.
    if (progress < index || !tile.Data) return;

    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    // Only the next mission can be locked; cleared ones stay playable during the wait.
    if (index == progress && IsNextMissionLocked()) {
        CanvasManager::Push(GlobalInfo::UIPopupStoryLock, {tile.Data, [this] { UpdateLockTime(); }});
        return;
    }

    // Only now, so that Next always plays the mission that the detail shows.
    CurrentMission = tile.Data;
    ShowDetail(true);
    const bool isUnclaimed = tile.HasUnclaimedFighter(progress);
    // A cleared mission shows its reward again only if its fighter was left unclaimed.
    ShowReward(CurrentMission->Reward, index == progress || isUnclaimed);
    ShowTeam(LeftCharacter, GameData::I().LastSelectFighter());
    ShowTeam(RightCharacter, CurrentMission->CharacterIds);
    MapLevelText->Text = fmt::format("STAGE {}", index + 1);
    MissionMapBackground->Picture = MapSprite.at(CurrentMission->MapId);
    if (isUnclaimed) {
        const MenuParams question = {"ADS", "Watch Ads Video to unlock this character!", nullptr,
                                     [this, index] { ClaimByVideo(index); }};
        const auto popup = CanvasManager::Push(GlobalInfo::UIPopupAdsMessage, question).As<AdsMessagePopup>();
        popup->SetReward(RewardType::CHARACTER, CurrentMission->Reward.CurrentAmount());
    }
}

void StoryModeMenu::ShowReward(const RewardData& reward, bool isOnOffer) {
    const int type = IndexOf(reward._Type);
    // An index of -1 matches no reward object, so none is picked when there is nothing to win.
    ShowOnly(RewardObject, isOnOffer ? type : -1);
    RewardAmount.at(type)->Text = std::to_string(reward.CurrentAmount());
    if (reward._Type == RewardType::CHARACTER) {
        RewardImage.at(type)->Picture = ConfigDataManager::Fighter(reward.CurrentAmount()).avatar_full;
    }
}

void StoryModeMenu::ClaimByVideo(int index) {
    OfferRewardedVideo(UIIdentifier, [this, index](bool earned) {
        if (!earned) return;
        // Looked up by index, not through `CurrentMission`, which may have changed while the video
        // ran.
        const RewardData& reward = Missions().at(index).Reward;
        GameData::I().ClaimReward(reward._Type, reward.CurrentAmount(), UIIdentifier);
        // The tile is updated before the click is repeated, so that the detail is drawn from the
        // new state.
        StoryMission.at(index)->UpdateStatus(Progress());
        // A late video must not change the mission of a player who has gone on.
        if (IsRunning()) OnMapClicked(index);
    });
}

void StoryModeMenu::OnBack() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    // With the detail open, the first press only closes it, and the next one leaves for the game
    // mode screen.
    if (MiniPopup->IsActive()) {
        ShowDetail(false);
        // BACK now leaves the map, at its place: the rest of a quick run of clicks must not press that.
        BackButton->Object().Get<View>()->Renew();
        return;
    }
    CanvasManager::Push(GlobalInfo::UIMenuGameMode);
    Pop();
}

// Next is visible only together with the detail, so `CurrentMission` has been set by the time this
// runs.
void StoryModeMenu::OnConfirm() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    CanvasManager::Push(GlobalInfo::UIMenuChooseFighter);
    Pop();
}
