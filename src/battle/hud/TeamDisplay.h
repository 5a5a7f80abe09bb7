#pragma once

#include "foundation/data/GlobalInfo.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

class BaseCharacter;

/// One side's half of the HUD: its portraits, health, KI and assist banner. The HUD lends it the widgets.
class TeamDisplay {
public:
    using Team = std::vector<Handle<BaseCharacter>>;
    /// The fighter on the field, then the bench.
    using Portraits = std::vector<Handle<Image>>;

    struct Widgets {
        Portraits Avatar;
        Handle<Image> DelayHP, CurrentHP;
        Handle<Label> Name, KiText;
        /// It slides in from its parent's left: the right side of the HUD is a mirror image.
        Handle<SceneObject> AssistObject;
        Handle<Image> AssistAvatar;
    };

    /// How long the health that was lost stays in view before it drains.
    static constexpr float DelayTime = 0.8f;

    TeamDisplay() = default;
    explicit TeamDisplay(Widgets widgets) : mWidgets(std::move(widgets)) {}

    /// Forgets the last battle.
    void Reset(const TeamIds& ids);
    void Update();

    void ShowLeader(int fighterId) const;
    void ShowTeam(const Team& characters, int beginIndex) const;
    void SetHP(float amount);
    void SetKI(float ki) const;

    /// Slides the banner in and starts the cooldown.
    void NotifyAssist(int fighterId);
    bool IsAssistReady() const { return mAssistCooldown <= 0; }

private:
    void SetAssistCooldown(float seconds);

    Widgets mWidgets;
    float mDrainDelay = 0;
    float mAssistCooldown = 0;
};
