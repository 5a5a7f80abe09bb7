#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// One team of the bracket, and its path to the cup. The path leads from `StartLine` up through every parent that has
/// an image, past one child named "MatchStatusIcon" for each stage.
class TournamentCharacterItem final : public BaseUIComp {
public:
    Handle<Image> ItemBG;
    // One of each for every member.
    std::vector<Handle<Image>> AvatarBackground, FighterAvatar, LostImage;
    Handle<Label> FighterName;
    Handle<Image> StartLine;

    /// The number of stages that the team has reached after the first.
    int WinCount = 0;

    void SetTeam(const TeamIds& ids);
    void UpdateUI();

private:
    void OnWake() override;

    /// A segment ends with its node.
    std::vector<std::vector<Handle<Image>>> mLinkLine;
};
BOOST_DESCRIBE_STRUCT(TournamentCharacterItem, (),
                      (ItemBG, AvatarBackground, FighterAvatar, LostImage, FighterName, StartLine))

/// Shows a team's faces, each on its fighter's colour.
void ShowTeamAvatars(const TeamIds& ids, std::span<const Handle<Image>> backgrounds,
                     std::span<const Handle<Image>> avatars);

/// An index into `GlobalInfo::TournamentNodeStatus`.
enum class TournamentNode { NotPlayed, Won, Lost };
