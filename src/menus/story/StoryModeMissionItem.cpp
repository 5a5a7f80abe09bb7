/*
 * Draws one tile of the story's map in two steps. `SetData` settles what the tile is: a normal
 * mission, a boss or the closing announcement. `UpdateStatus` then opens it according to the
 * player's progress. Waking leaves the tile grey, without stars or badge, so a tile that is not
 * reached yet needs no further work.
 */
#include "menus/story/StoryModeMissionItem.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/widgets/Portrait.h"

namespace {
constexpr float BOSS_PORTRAIT_SCALE = 0.5f;
/// How far the badge stands aside from a boss, who would hide it.
constexpr float BADGE_GAP = 8;
}  // namespace

REGISTER_COMPONENT(StoryModeMissionItem)

void StoryModeMissionItem::OnWake() {
    StarImageHolder->SetActive(false);
    UnclaimedNotice->SetActive(false);
    SetFinish(GlobalInfo::I().GreyMaterial);
}

void StoryModeMissionItem::SetFinish(Material finish) {
    for (const Handle<Image>& image : {NormalImage, BossImage, BossImage_CharacterIcon}) image->Finish = finish;
}

void StoryModeMissionItem::SetData(int index, const StoryModeMission* mission) {
    Data = mission;
    MissionLevel = index;
    const bool isBoss = mission && mission->IsBoss;
    NormalHolder->SetActive(!isBoss);
    BossHolder->SetActive(isBoss);
    CommingSoonText->Object().SetActive(!mission);
    LevelText->Object().SetActive(mission != nullptr);
    LevelText->Text = std::to_string(index + 1);
    if (isBoss) {
        const Sprite portrait = ConfigDataManager::Fighter(mission->CharacterIds.front()).avatar_full;
        StandPortrait(*BossImage_CharacterIcon, portrait, BOSS_PORTRAIT_SCALE);
        // He stands on the right of the tile, where the badge would be on his legs.
        UnclaimedNotice->Translate(Vec3(ShiftClearOfBoss(UnclaimedNotice->WorldRect(), BADGE_GAP), 0, 0));
    }
}

float StoryModeMissionItem::ShiftClearOfBoss(const Rect& rect, float gap) const {
    if (!BossHolder->IsActive()) return 0;
    // Only the widths count: the boss stands over the tile, and what is shown there bobs up and down.
    const Rect boss = BossImage_CharacterIcon->Object().WorldRect();
    // With a boss from 100 to 160, a badge from 110 to 130 and a gap of 8, the shift is 100 - 8 -
    // 130 = -38, and the badge ends at 92.
    return rect.Max.x + gap > boss.Min.x && rect.Min.x - gap < boss.Max.x ? boss.Min.x - gap - rect.Max.x : 0;
}

void StoryModeMissionItem::UpdateStatus(int progress) {
    ShortcutKey->SetActive(Data && progress == MissionLevel);
    // Levels count from 0: a progress of 3 opens tiles 0 to 3, and tile 3 alone shows the key.
    if (!Data || progress < MissionLevel) return;

    LevelText->Tint = Color::White();
    SetFinish(Material::Normal);
    StarImageHolder->SetActive(true);
    const int rank = GameData::I().GetStoryMissionRank(Data->MissionID);
    for (int star = 0; const Handle<Image>& image : ProgressStarImage) {
        // A rank of 2 lights the first two stars and leaves the rest grey.
        image->Finish = star++ < rank ? Material::Normal : GlobalInfo::I().GreyMaterial;
    }
    UnclaimedNotice->SetActive(HasUnclaimedFighter(progress));
}

bool StoryModeMissionItem::HasUnclaimedFighter(int progress) const {
    return Data && Data->MissionID < progress && Data->Reward._Type == RewardType::CHARACTER &&
           !GameData::I().IsUnlockedFighter(Data->Reward.CurrentAmount());
}
