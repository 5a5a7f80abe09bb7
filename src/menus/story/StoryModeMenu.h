#pragma once

#include "foundation/data/ConfigAssets.h"
#include "foundation/framework/BaseUIMenu.h"

/// The story's map.
class StoryModeMenu final : public BaseUIMenu {
public:
    /// The mission of the next or the running story battle, in `GlobalInfo::GetConfigStoryMode`; null before the first.
    static inline const StoryModeMission* CurrentMission = nullptr;

    static void SetNextMission(const StoryModeMission& mission) { CurrentMission = &mission; }
};
