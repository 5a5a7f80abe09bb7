#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// What the screens that arm boosters share.
namespace Boosters {

std::string RemainText(BoosterType type);
std::string ButtonText(BoosterType type);
/// Switches one on for the coming battle; with none in stock, offers a video for three. `onDone` runs after either.
void Use(BoosterType type, const std::string& adLocation, const Action& onDone);

}  // namespace Boosters

/// The choice of boosters before a tournament match.
class BoosterPopup final : public BaseUIMenu {
public:
    /// All by `BoosterType`.
    std::vector<Handle<Label>> RemainText, ButtonText;
    std::vector<Handle<Button>> UseButton;
    Handle<Button> BackButton, NextButton;

    void Init(const MenuParams& /*initParams*/) override { UpdateUI(); }
    void HandleSafeChoice() override { BackButton->Click(); }

private:
    void OnWake() override;

    void UpdateUI() const;
};
BOOST_DESCRIBE_STRUCT(BoosterPopup, (BaseUIMenu), (RemainText, ButtonText, UseButton, BackButton, NextButton))
