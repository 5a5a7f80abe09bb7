#pragma once

#include "platform/Scene.h"

/// Destroys its object when the object's skeleton first completes an animation.
class SpineAutoDestroy final : public Component {
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(SpineAutoDestroy, (), ())
