#pragma once

#include <optional>

#include "foundation/data/GameEnums.h"
#include "foundation/framework/BaseUIMenu.h"

/// A developer's choice of the next opponents. No control of the game opens it.
class CheatNPCPopup final : public BaseUIMenu {
public:
    /// The team selection takes it for one battle.
    static inline std::optional<TeamIds> sSelectCharacters;
    static inline bool s2ndPlayer = false;

    Handle<Button> OkButton, BackButton;
    /// By slot. Each is an avatar of the kit, like the sample of the fighters' buttons.
    std::vector<Handle<Button>> ButtonCancelCharacter;
    Handle<Button> CharacterButtonPrefab, SecondPlayerController;

    void Init(const MenuParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }

private:
    void OnWake() override;
    void Select(int id);
    void ClearSlot(int slot);
    void Refresh();
    void OnBack();
};
BOOST_DESCRIBE_STRUCT(CheatNPCPopup, (BaseUIMenu),
                      (OkButton, BackButton, ButtonCancelCharacter, CharacterButtonPrefab, SecondPlayerController))
