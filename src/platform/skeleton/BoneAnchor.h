#pragma once

#include <string>

#include "platform/Reflection.h"
#include "platform/scene/Component.h"

class PosedSkeleton;

/// Keeps its object, a direct child of a skeleton's, on one of the bones. The object stays upright and unscaled.
class BoneAnchor final : public Component {
public:
    std::string Bone;

private:
    void OnWake() override;
    void Follow(const PosedSkeleton& skeleton);

    int mIndex = 0;
};
BOOST_DESCRIBE_STRUCT(BoneAnchor, (), (Bone))
