// The script commands that know the player's progress and the outside services. docs/playtest.md describes them.

#include "foundation/data/GameData.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"
#include "platform/Application.h"
#include "platform/sdk/StandIns.h"
#include "playtest/ReturningPlayer.h"
#include "playtest/Script.h"

namespace {

constexpr double VALUE_PATIENCE = 5;

// Returns a reference into the pilot's own services, so that setting Manner on the result changes
// the service the game is using. A name outside this list fails the script.
Sdk::StandIn& ServiceNamed(Sdk::StandIns& services, const std::string& name) {
    if (name == "ads") return services.Ads;
    if (name == "store") return services.Purchases;
    if (name == "cloud") return services.Cloud;
    if (name == "app-events") return services.Social;
    if (name == "time") return services.TimeService;
    throw PlaytestFailure("there is no service " + name);
}

// Gives every value as text, since scripts compare text with text. The four short names are tried
// first; anything else is read as an owner and a field, parted by a slash.
std::string GameValue(const std::string& name) {
    if (name == "gold") return std::to_string(GameData::I().GetSoftCurrency());
    if (name == "diamonds") return std::to_string(GameData::I().GetHardCurrency());
    if (name == "time-scale") return fmt::to_string(Time::Scale());
    // With no menu open the value is empty, which keeps expect waiting when it looks for a named
    // screen.
    if (name == "screen") return CanvasManager::GetCurrentMenu() ? CanvasManager::GetCurrentMenu()->UIIdentifier : "";

    const std::vector<std::string> path = Utility::Split(name, '/');
    const Tessaro::ISaveData* owner = SaveGameManager::I().Find(path.front());
    // Both faults give one message: no save data under the first part, or a name that does not
    // have exactly two parts. The check has to come before owner is used on the next line.
    if (!owner || path.size() != 2) throw PlaytestFailure("there is no value " + name);
    return owner->GetData().At(path.back()).Dump();
}

// owns and lacks share this and differ in the flag alone. It waits rather than testing once, so a
// fighter granted a few frames later still counts, and lacks passes at the first moment the
// fighter is not owned.
void ExpectOwned(Pilot& pilot, int id, bool owned) {
    pilot.Step();
    pilot.WaitUntil([=] { return GameData::I().IsUnlockedFighter(id) == owned; }, "that to be so", VALUE_PATIENCE);
}

// Boots before it writes, and with no word given writes an empty JSON object.
const ScriptCommand sPlayer("player", [](Pilot& pilot, const Arguments& words) {
    pilot.Boot();
    WriteReturningPlayer(words.Count() > 0 ? words.Text(0) : "{}");
});

const ScriptCommand sHeedOffers("heed-offers", [](Pilot& pilot, const Arguments&) { pilot.HeedOffers(); });

const ScriptCommand sService("service", [](Pilot& pilot, const Arguments& words) {
    ServiceNamed(pilot.Services(), words.Text(0)).Manner =
        FromJson<Sdk::Answer>(words.Text(1), JsonReader::Mode::Asset);
});

const ScriptCommand sRemote("remote", [](Pilot& pilot, const Arguments& words) {
    pilot.Services().Cloud.RemoteValues = words.Text(0);
});

// Compares the exact text, so the script must spell a value as GameValue does. The value in the
// failure message is read before the wait starts: it tells what the value was at first, not at the
// end. An unknown name therefore fails at once, without waiting out the patience.
const ScriptCommand sExpect("expect", [](Pilot& pilot, const Arguments& words) {
    pilot.Step();
    pilot.WaitUntil([&] { return GameValue(words.Text(0)) == words.Text(1); },
                    "that value in place of " + GameValue(words.Text(0)), VALUE_PATIENCE);
});

const ScriptCommand sOwns("owns",
                          [](Pilot& pilot, const Arguments& words) { ExpectOwned(pilot, words.Integer(0), true); });

const ScriptCommand sLacks("lacks",
                           [](Pilot& pilot, const Arguments& words) { ExpectOwned(pilot, words.Integer(0), false); });

// The amount, or the fighter's id, is the second word. The step lets a frame run before the
// player's data is touched.
const ScriptCommand sGive("give", [](Pilot& pilot, const Arguments& words) {
    pilot.Step();
    if (words.Text(0) == "gold") {
        GameData::I().AddSoftCurrency(words.Integer(1));
    } else if (words.Text(0) == "diamonds") {
        GameData::I().AddHardCurrency(words.Integer(1));
    } else if (words.Text(0) == "fighter") {
        GameData::I().UnlockFighter(words.Integer(1), FighterUnlockReason::CHEAT, "playtest");
    } else {
        throw PlaytestFailure("only gold, diamonds or a fighter can be given");
    }
});

const ScriptCommand sPush("push", [](Pilot& pilot, const Arguments& words) {
    pilot.Step();
    CanvasManager::Push(words.Text(0));
    pilot.Step();
});

// Expects the clip to be offered already. It returns only when the clip has left the screen and
// one more frame has run, which gives the game a chance to act on the reward.
const ScriptCommand sWatchVideo("watch-video", [](Pilot& pilot, const Arguments&) {
    pilot.Tap("RewardedClip/Collect");
    pilot.WaitUntil([&] { return !pilot.Find("RewardedClip"); }, "the clip to close");
    pilot.Step();
});

const ScriptCommand sNotification("notification", [](Pilot& pilot, const Arguments& words) {
    Sdk::DesktopNotifications& notices = pilot.Services().Notices;
    Application::SetPaused(true);
    // Taking the entry out of the schedule leaves this handle as its owner, so the notification
    // can still be read below although it is no longer listed. An id that is not scheduled gives
    // an empty handle.
    const auto due = notices.Scheduled().extract(words.Integer(0));
    if (!due) throw PlaytestFailure("that notification is not scheduled");
    // The clock goes forward to the moment the notification is due while the application is still
    // paused. It is opened before the game resumes, as when a player comes back by way of it.
    Clock::Advance(Utility::SecondsUntil(due.mapped().FireTime));
    notices.Open(due.mapped());
    Application::SetPaused(false);
    pilot.Step();
});

}  // namespace
