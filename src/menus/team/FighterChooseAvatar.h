#pragma once

#include "foundation/framework/BaseUIMenu.h"

struct ConfigFighterRecord;

/// One fighter's tile in the grid of the team selection.
class FighterChooseAvatar final : public BaseUIComp {
public:
    /// Its object's image is the tile's background.
    Handle<Button> AvatarBG;
    Handle<Image> AvatarBorder, FighterAvatar, CommingSoonImage;
    Handle<SceneObject> TrialImage;
    /// By `CurrencyType`, and last the one of an owned fighter.
    std::vector<Handle<SceneObject>> CharacterStatus;

    /// The fighter is confirmed in an earlier slot.
    bool IsSelected = false;
    const ConfigFighterRecord* FighterData = nullptr;

    void SetFighter(const ConfigFighterRecord& fighter);
    /// A confirmed fighter turns grey and cannot be picked again.
    void SetSelected(bool selected);
    void ForceReset();
    void UpdateStatus();
};
BOOST_DESCRIBE_STRUCT(FighterChooseAvatar, (),
                      (AvatarBG, AvatarBorder, FighterAvatar, CommingSoonImage, TrialImage, CharacterStatus))
