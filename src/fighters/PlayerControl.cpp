/*
 * Gives the common fighter touch input, the health booster and vibration on being hit, and reports
 * a defeat when the player's last fighter falls. The booster is applied both when a level is
 * loaded and when the fighter transforms, since each sets its own health cap.
 */
#include "fighters/PlayerControl.h"

#include "battle/BattleManager.h"
#include "battle/hud/BattleMenu.h"
#include "foundation/data/GameData.h"
#include "platform/Device.h"

REGISTER_COMPONENT(PlayerControl)

namespace {

constexpr float HP_BOOST = 1.5f;
/// Less than the computer's fighters are lowered by, so the player's are drawn in front.
constexpr int SORTING_DROP = 50;

}  // namespace

void PlayerControl::InitFighter(int id, BattleInformation& ownSide, BattleInformation& otherSide,
                                std::vector<CharacterInfo> powerLevels) {
    BaseCharacter::InitFighter(id, ownSide, otherSide, std::move(powerLevels));
    inputCtr = std::make_unique<PlayerInputManager>();
}

void PlayerControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    if (GameData::I().IsBoosterEnabled(BoosterType::HP)) ScaleMaxHP(HP_BOOST);
}

bool PlayerControl::PowerUpLevel() {
    if (!BaseCharacter::PowerUpLevel()) return false;
    if (GameData::I().IsBoosterEnabled(BoosterType::HP)) {
        // If the cap is 1200 after the base call and the previous level had 1000, gained is 200
        // and the new cap is 1200 * 1.5 + 200 * 0.5 = 1900.
        const auto gained = static_cast<float>(_maxHP - previousPowerData().maxHP);
        _maxHP = RoundToInt(static_cast<float>(_maxHP) * HP_BOOST + gained * (HP_BOOST - 1));
        // The health stays as it is; only the bar must now measure it against the higher cap.
        SetHP(HP());
    }
    return true;
}

void PlayerControl::ChangeAnimationController(const std::string& path) {
    BaseCharacter::ChangeAnimationController(path);
    LowerSortingOrder(SORTING_DROP);
}

void PlayerControl::OnGetHit(const HitData& hit, Vec3 point) {
    // Once the battle is decided, late blows cause no reaction, damage or vibration.
    if (BattleManager::I().IsDecided()) return;
    BaseCharacter::OnGetHit(hit, point);
    if (hit.hitDirection != HitDirection::None && GameData::I().GetVibrationStatus()) Device::LightImpact();
}

void PlayerControl::OnLastFighterDown() {
    // The argument tells whether the player won; NpcControl passes true at the same point.
    BattleManager::I().BattleEnd(false);
    BattleMenu::I().ActEndFight(false);
    Opponent().OnWin();
}
