// A strip of frames for each skill, cast in training at an opponent who only stands there.

#include "fighters/FighterPhysicController.h"
#include "platform/Assets.h"
#include "playtest/Battles.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"

namespace {

constexpr int FRAMES = 16, COLUMNS = 4;
constexpr float SCALE = 0.375f;
constexpr int TARGET = 7;

void EnterTraining(Pilot& pilot, int fighter) {
    pilot.Boot();
    WriteReturningPlayer();
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    pilot.Wait(1);
    BeginBattle({.Mode = GameMode::TRAINING, .Player = {fighter, 2, 23}, .Enemy = {TARGET, 3, 4}});
    pilot.WaitUntil(IsFightOn, "the fight to begin");
    pilot.Find("TouchControls")->SetActive(false);
}

void Film(Pilot& pilot, BasicState& move, double seconds, const std::string& name) {
    const int health = EnemyFighter().HP();
    PlayerFighter().ChangeState(move);
    std::vector<Picture> frames;
    for (int i = 0; i < FRAMES; ++i) {
        pilot.Wait(seconds / FRAMES);
        frames.push_back(pilot.Capture(SCALE));
    }
    pilot.SaveSheet(frames, COLUMNS, name);
    fmt::print("{}: {} damage\n", name, health - EnemyFighter().HP());
}

const GalleryPage sCommonSkills("skills", [](Pilot& pilot) {
    EnterTraining(pilot, 0);
    Film(pilot, *PlayerFighter().normalSkillState, 1.1, "ki-blast");
    Film(pilot, *PlayerFighter().superSkillState, 1.3, "strong-attack");
    PlayerFighter().SetKI(PlayerFighter().maxKI());
    Film(pilot, *PlayerFighter().chargeEnergyState, 1.1, "transformation");
});

constexpr double AFTERMATH = 0.3;

/// One page per fighter, named after it behind `prefix`.
template <class Artist>
std::map<std::string, PageArtist> PagePerFighter(const std::string& prefix, const Artist& artist) {
    std::map<std::string, PageArtist> pages;
    // As plain JSON: pages are listed before any game runs, in a process that must stay without one.
    const Json table = Assets::Document("DataTable/ConfigFighter");
    for (const Json& fighter : table.At("records").AsArray()) {
        const std::string name = fighter.At("name").AsString();
        pages[prefix + name] = [name, id = static_cast<int>(fighter.At("id").AsInteger()), artist](Pilot& pilot) {
            EnterTraining(pilot, id);
            artist(pilot, PlayerFighter(), name);
        };
    }
    return pages;
}

const GalleryPages sUltimates("ultimates", [] {
    return PagePerFighter("ultimate-", [](Pilot& pilot, BaseCharacter& caster, const std::string& name) {
        Film(pilot, *caster.ultimateSkillState, caster.currentPowerData().ultimateMoveData.endTime + AFTERMATH, name);
    });
});

// A strong attack is cast from the distance at which the computer chooses it, well inside its reach.
const GalleryPages sStrongAttacks("strong-attacks", [] {
    constexpr float DISTANCE = 45;
    return PagePerFighter("strong-", [](Pilot& pilot, BaseCharacter& caster, const std::string& name) {
        const Vec3 target = EnemyFighter().Position();
        caster.physicHandler->Teleport({target.x - DISTANCE, caster.Position().y});
        pilot.Wait(0.1);
        Film(pilot, *caster.superSkillState, caster.currentPowerData().superMoveData.EndTime + AFTERMATH,
             "strong-" + name);
    });
});

}  // namespace
