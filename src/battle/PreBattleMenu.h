#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"
#include "platform/Ui.h"

/// The versus screen. Push it once the mode, the teams and a story's mission are set: it fills the opponent's empty
/// slots, counts the match, loads the battle's scene and starts the battle, which closes it.
class PreBattleMenu final : public BaseUIMenu {
public:
    static constexpr int MAIN_SCENE = 0, BATTLE_SCENE = 1;

    /// From the last slot to the first, which is how they overlap.
    std::vector<Handle<Image>> P1Image, P2Image;
    /// The player's slots, then the opponent's.
    std::vector<Handle<Image>> AvatarBG, SelectedCharacterSmallAvatar;

    void Init(const MenuParams& initParams) override;

    /// Assets are loaded when they are first used, so there is nothing to fetch ahead or to let go of.
    static void CacheData(int /*characterId*/) {}
    static void DeleteCache() {}

private:
    void OnEnable() override;
    void ShowTeam(const TeamIds& ids, const std::vector<Handle<Image>>& portraits, int firstCard) const;
    Routine CRLoadBattleScene();

    static inline double sForceLoadingTime = -1;
    /// It was pushed while another was open, by a second press on whatever starts the battle.
    bool mIsSurplus = false;
};
BOOST_DESCRIBE_STRUCT(PreBattleMenu, (BaseUIMenu), (P1Image, P2Image, AvatarBG, SelectedCharacterSmallAvatar))
