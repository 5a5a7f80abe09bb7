/*
 * Turns boosters on from the stock, or through a rewarded video when the stock is empty, and words
 * their labels. The popup hands `Use` a callback that redraws all rows from `GameData`, so it
 * keeps no booster state of its own.
 */
#include "menus/team/Boosters.h"

#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/MenuButtons.h"
#include "services/ads/RewardedVideo.h"

namespace Boosters {

std::string RemainText(BoosterType type) {
    return GameData::I().IsPermanentBooster(type) ? "" : fmt::format("Remain:{}", GameData::I().GetBoosterNum(type));
}

std::string ButtonText(BoosterType type) {
    // Checked before the stock, so a booster that is already on reads "Enabled" even if more are
    // left.
    if (GameData::I().IsBoosterEnabled(type)) return "Enabled";
    return GameData::I().HasBooster(type) ? "Use" : "Watch Ads For Free Booster";
}

void Use(BoosterType type, const std::string& adLocation, const Action& onDone) {
    constexpr int BOOSTERS_PER_VIDEO = 3;
    if (GameData::I().HasBooster(type)) {
        GameData::I().UseBooster(type);
        onDone();
        return;
    }
    // `onDone` is captured by copy, because the caller's reference may be gone when the video
    // ends.
    OfferRewardedVideo(adLocation, [type, onDone](bool earned) {
        if (earned) {
            GameData::I().GainBooster(type, BOOSTERS_PER_VIDEO);
            GameData::I().UseBooster(type);
        }
        // Runs without a reward too, so the caller can always refresh.
        onDone();
    });
}

}  // namespace Boosters

REGISTER_COMPONENT(BoosterPopup)

void BoosterPopup::OnWake() {
    // The loop index doubles as the `BoosterType`, so the lists need an entry for each type; `at`
    // throws if one is short.
    for (int type = 0; type < ENUM_COUNT<BoosterType>; ++type) {
        OnClick(*UseButton.at(type), this, MenuSoundIndex::CLICK,
                [this, type] { Boosters::Use(BoosterType(type), UIIdentifier, [this] { UpdateUI(); }); });
    }
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] { Pop(); });
    OnClick(*NextButton, this, MenuSoundIndex::CLICK, [this] {
        Pop();
        CanvasManager::Push(GlobalInfo::UIMenuPreBattle);
    });
}

void BoosterPopup::UpdateUI() const {
    for (int index = 0; index < ENUM_COUNT<BoosterType>; ++index) {
        const auto type = BoosterType(index);
        RemainText.at(index)->Text = Boosters::RemainText(type);
        ButtonText.at(index)->Text = Boosters::ButtonText(type);
        SetUsable(*UseButton.at(index), !GameData::I().IsBoosterEnabled(type));
    }
}
