// The script commands that begin and end battles. docs/playtest.md describes them.

#include "playtest/Battles.h"
#include "playtest/Script.h"

namespace {

// The close button is looked for on each check of the wait, so an ad that opens at any moment
// before the fight is closed and the same wait goes on.
void AwaitFight(Pilot& pilot) {
    pilot.WaitUntil(
        [&] {
            // Now and then an ad comes first.
            if (pilot.Find("Interstitial/CloseButton")) pilot.Tap("Interstitial/CloseButton");
            return IsFightOn();
        },
        "the fight to begin");
}

/// Fells one side's fighters as they come, a moment apart.
void Defeat(Pilot& pilot, BaseCharacter& (*fighterOnField)()) {
    // Counted in the pilot's time. It gives the game a moment to bring on the next fighter before
    // the next blow falls.
    constexpr double BETWEEN_BLOWS = 0.3;
    AwaitFight(pilot);
    // The check itself does the work: each round waits, fells whoever is on the field and then
    // asks whether the battle is decided. The fighter is fetched anew each round, because the one
    // felled before may have been replaced.
    pilot.WaitUntil(
        [&] {
            pilot.Wait(BETWEEN_BLOWS);
            KnockOut(fighterOnField());
            return BattleManager::I().IsDecided();
        },
        "the battle to be decided");
}

const ScriptCommand sBattle("battle", [](Pilot& pilot, const Arguments& words) {
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    pilot.Wait(1);
    BattleSetup setup{.Mode = FromJson<GameMode>(words.Text(0), JsonReader::Mode::Asset)};
    // The first word is the mode, so the fighter for a slot is the word at slot + 1. Player slots
    // fill first, then the enemy's: with three to a side, slot 3 takes word 4 and sets Enemy[0].
    // Slots without a word keep their defaults, and at() throws once the words outnumber both
    // sides.
    for (std::size_t slot = 0; slot + 1 < words.Count(); ++slot) {
        (slot < setup.Player.size() ? setup.Player[slot] : setup.Enemy.at(slot - setup.Player.size())) =
            words.Integer(slot + 1);
    }
    BeginBattle(setup);
    AwaitFight(pilot);
});

const ScriptCommand sFight("fight", [](Pilot& pilot, const Arguments&) { AwaitFight(pilot); });

const ScriptCommand sWin("win", [](Pilot& pilot, const Arguments&) { Defeat(pilot, EnemyFighter); });

const ScriptCommand sLose("lose", [](Pilot& pilot, const Arguments&) { Defeat(pilot, PlayerFighter); });

const ScriptCommand sKi("ki", [](Pilot&, const Arguments& words) {
    PlayerFighter().SetKI(static_cast<float>(words.Number(0)));
});

}  // namespace
