/*
 * Draws one team of the bracket and colours the path it has covered. OnWake cuts the path into
 * segments once, and UpdateUI paints them up to WinCount, which must be set before. UpdateUI never
 * restores the neutral look of lines and nodes, so the caller does that first.
 */
#include "menus/tournament/TournamentCharacterItem.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/tournament/TournamentManager.h"

namespace {
constexpr float LOSER_ALPHA = 0.5f;
}

REGISTER_COMPONENT(TournamentCharacterItem)

void ShowTeamAvatars(const TeamIds& ids, std::span<const Handle<Image>> backgrounds,
                     std::span<const Handle<Image>> avatars) {
    for (std::size_t member = 0; member < ids.size(); ++member) {
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(ids[member]);
        backgrounds[member]->Tint = fighter.BackgroundColor;
        avatars[member]->Picture = fighter.avatar;
    }
}

void TournamentCharacterItem::OnWake() {
    mLinkLine.emplace_back();
    // A line that carries a node ends one segment and also starts the next. Lines A, B and C with
    // nodes on B and C give {A, B, node}, {B, C, node} and {C}.
    for (Handle<Image> line = StartLine; line; line = line->Object().Parent()->Get<Image>()) {
        mLinkLine.back().push_back(line);
        if (const Handle<SceneObject> node = line->Object().Find("MatchStatusIcon")) {
            mLinkLine.back().push_back(node->Get<Image>());
            mLinkLine.push_back({line});
        }
    }
}

void TournamentCharacterItem::SetTeam(const TeamIds& ids) {
    ShowTeamAvatars(ids, AvatarBackground, FighterAvatar);
    FighterName->Text = ConfigDataManager::Fighter(ids.front()).name;
}

void TournamentCharacterItem::UpdateUI() {
    const GlobalInfo& art = GlobalInfo::I();
    const bool isStillIn = TournamentManager::I().CurrentRound() == WinCount;
    ItemBG->Tint.a = isStillIn ? 1 : LOSER_ALPHA;
    for (int member = 0; member < GlobalInfo::MaxChar; ++member) {
        const Material finish = isStillIn ? Material::Normal : art.GreyMaterial;
        AvatarBackground.at(member)->Finish = FighterAvatar.at(member)->Finish = finish;
        LostImage.at(member)->Object().SetActive(!isStillIn);
    }

    // With WinCount 2 in round 3, segments 0 and 1 get a won node and segment 2 a lost one. Its
    // lines still take the win colour, since the team got that far.
    for (int stage = 0; stage <= WinCount && stage < std::ssize(mLinkLine); ++stage) {
        const std::span segment = mLinkLine[stage];
        const TournamentNode node = stage < WinCount || isStillIn ? TournamentNode::Won : TournamentNode::Lost;
        segment.back()->Picture = art.TournamentNodeStatus.at(IndexOf(node));
        for (const Handle<Image>& line : segment.first(segment.size() - 1)) line->Tint = art.TournamentWinColor;
    }
}
