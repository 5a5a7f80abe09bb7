#pragma once

#include "platform/Scene.h"

/// Pins an effect to an object of a fighter's skeleton, such as "HandFar".
class SpineFollow final : public Component {
public:
    /// Each name is looked for anywhere below the object that the previous one found.
    std::vector<std::string> FollowBoneName;

    /// Leaves the effect where it is unless the whole path is found.
    void Init(Handle<Component> fighter);
};
BOOST_DESCRIBE_STRUCT(SpineFollow, (), (FollowBoneName))
