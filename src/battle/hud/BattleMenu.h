#pragma once

#include <vector>

#include "foundation/framework/BaseUIMenu.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/Utility.h"
#include "platform/Ui.h"

class BaseCharacter;

/// The HUD over a running battle.
class BattleMenu final : public BaseUIMenu {
public:
    using Team = std::vector<Handle<BaseCharacter>>;

    /// The fight counts as running while this is shown.
    Handle<Button> PauseButton;

    /// The HUD, once it has been pushed.
    static BattleMenu& I() { return *sInstance; }

    void SetHPP1(float) {}
    void SetHPP2(float) {}
    void SetKIP1(float) {}
    void SetKIP2(float) {}
    void ChangeCharacterP1(const Team&, int) {}
    void ChangeCharacterP2(const Team&, int) {}
    void NotifyAssistP1(int) {}
    void NotifyAssistP2(int) {}
    bool IsAssistReadyP1() const { return true; }
    bool IsAssistReadyP2() const { return true; }

    void OnHitCount(bool /*left*/) {}
    Routine ReadyFX(Action callback) { return Utility::CRDelayFunction(1, std::move(callback)); }
    void ActEndFight(bool /*isPlayerWin*/) {}
    void Startx2DamageNotice() {}
    void UpdateNewNPC() {}

private:
    void OnWake() override { sInstance = this; }

    static inline Handle<BattleMenu> sInstance;
};
BOOST_DESCRIBE_STRUCT(BattleMenu, (BaseUIMenu), (PauseButton))
