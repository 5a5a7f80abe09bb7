/*
 * Draws one side's state into widgets that the HUD owns. Health uses two bars: the current one
 * jumps to the new value, while the delayed one lingers and then shrinks towards it in `Update`.
 * The same update runs down the assist cooldown, which also decides the tint of the bench
 * portraits. Methods marked const still change the widgets; they only leave the two timers alone.
 */
#include "battle/hud/TeamDisplay.h"

#include "battle/BattleInformation.h"
#include "fighters/BaseCharacter.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/widgets/Portrait.h"
#include "platform/Tween.h"

namespace {

constexpr float STARTING_KI = 50;
// A loss of 0.2 takes about 200 updates to drain.
constexpr float DRAIN_PER_FRAME = 0.001f;
constexpr float ASSIST_PORTRAIT_SCALE = 1.6f;
constexpr float ASSIST_SLIDE_SECONDS = 0.8f, ASSIST_HOLD_SECONDS = 0.5f;
constexpr Color COOLDOWN_TINT{0.4f, 0.4f, 0.4f};

}  // namespace

void TeamDisplay::Reset(const TeamIds& ids) {
    Tween::StopAll(*mWidgets.AssistObject, true);
    mWidgets.AssistObject->SetActive(false);
    ShowLeader(ids[0]);
    mWidgets.DelayHP->FillAmount = mWidgets.CurrentHP->FillAmount = 1;
    SetKI(STARTING_KI);
    for (std::size_t i = 1; i < ids.size(); ++i) mWidgets.Avatar.at(i)->Object().SetActive(ids[i] != NO_FIGHTER);
    SetAssistCooldown(0);
}

void TeamDisplay::Update() {
    mDrainDelay -= Time::Delta();
    if (mDrainDelay < 0) {
        float& delayed = mWidgets.DelayHP->FillAmount;
        // The current health is the floor, so the drain stops there, and a delayed bar left below
        // it by healing is lifted to it.
        delayed = std::max(mWidgets.CurrentHP->FillAmount, delayed - DRAIN_PER_FRAME);
    }
    if (!IsAssistReady()) SetAssistCooldown(mAssistCooldown - Time::Delta());
}

void TeamDisplay::ShowLeader(int fighterId) const {
    const ConfigFighterRecord& record = ConfigDataManager::Fighter(fighterId);
    mWidgets.Name->Text = record.name;
    mWidgets.Avatar.at(0)->Picture = record.avatar;
}

void TeamDisplay::ShowTeam(const Team& characters, int beginIndex) const {
    const BaseCharacter& leader = *characters.at(beginIndex);
    ShowLeader(leader.CharacterId);
    // Both bars jump together, so the previous leader's health does not seem to drain from the new
    // one.
    mWidgets.DelayHP->FillAmount = mWidgets.CurrentHP->FillAmount =
        Clamp01(static_cast<float>(leader.HP()) / static_cast<float>(leader.maxHP()));
    SetKI(leader.BattleInfo->TotalKI);

    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Walks the team from the leader and wraps round: with three fighters and a `beginIndex`
        // of 1, the portraits show fighters 1, 2 and 0.
        const BaseCharacter& fighter = *characters[(beginIndex + i) % characters.size()];
        Image& portrait = *mWidgets.Avatar.at(i);
        portrait.Picture = ConfigDataManager::Fighter(fighter.CharacterId).avatar;
        portrait.Finish = fighter.isDead() ? GlobalInfo::I().GreyMaterial : Material::Normal;
    }
}

void TeamDisplay::SetHP(float amount) {
    float& current = mWidgets.CurrentHP->FillAmount;
    float& delayed = mWidgets.DelayHP->FillAmount;
    // Hits in quick succession add up: going from 1 to 0.8 and soon to 0.6 leaves the delayed bar
    // at 1. If the delay has already run out, the bar first snaps to 0.8, so only the new loss is
    // shown.
    if (current > delayed || mDrainDelay < 0) delayed = current;
    current = amount;
    mDrainDelay = DelayTime;
}

void TeamDisplay::SetKI(float ki) const {
    // The fraction is cut off, so 99.9 reads as 99%.
    mWidgets.KiText->Text = fmt::format("{}%", static_cast<int>(ki));
}

void TeamDisplay::NotifyAssist(int fighterId) {
    const Handle<SceneObject> banner = mWidgets.AssistObject;
    // An earlier slide has to be ended before the resting position is read below, or a banner
    // caught halfway would take that spot as its rest. It is shown only afterwards, since a
    // slide's completion hides it.
    Tween::StopAll(*banner, true);
    banner->SetActive(true);
    PlacePortrait(*mWidgets.AssistAvatar, ConfigDataManager::Fighter(fighterId).avatar_full, ASSIST_PORTRAIT_SCALE);

    const Vec2 rest = banner->AnchoredPosition();
    banner->SetAnchoredPosition(rest - Vec2(banner->Size().x, 0));
    Tween::Sequence(*banner)
        .Append(Tween::MoveAnchored(*banner, rest, ASSIST_SLIDE_SECONDS))
        .Append(Tween::Wait(*banner, ASSIST_HOLD_SECONDS))
        .OnComplete([banner] { banner->SetActive(false); })
        .Play();

    SetAssistCooldown(GlobalInfo::AssistCooldownTime);
}

void TeamDisplay::SetAssistCooldown(float seconds) {
    // Set before the loop, because `IsAssistReady` reads it to pick the tint.
    mAssistCooldown = seconds;
    for (const Handle<Image>& portrait : mWidgets.Avatar | std::views::drop(1)) {
        portrait->Tint = IsAssistReady() ? Color() : COOLDOWN_TINT;
    }
}
