#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/Scene.h"

/// Stands the team that the player last fought with on its spots, alive and breathing.
class TeamStage final : public Behaviour {
public:
    /// By slot. A spot is where the feet go, and its scale is canvas units to the skeleton's one.
    std::vector<Handle<SceneObject>> Spots;

private:
    void OnEnable() override;

    TeamIds mShown = EMPTY_TEAM;
    std::array<Handle<SceneObject>, std::tuple_size_v<TeamIds>> mFigures;
};
BOOST_DESCRIBE_STRUCT(TeamStage, (), (Spots))
