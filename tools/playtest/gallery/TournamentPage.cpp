// The bracket as it begins, half way, won and lost.

#include "foundation/data/GlobalInfo.h"
#include "foundation/data/ProgressRecord.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/tournament/TournamentManager.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"
#include "services/ads/AdsManager.h"

namespace {

const GalleryPage sTournament("tournament", [](Pilot& pilot) {
    pilot.Boot();
    WriteReturningPlayer();
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    AdsManager::I().ShowBanner();
    // Each call enters the tournament afresh, so its list holds every result behind that picture:
    // {true, false} is one match won and the next lost.
    const auto show = [&](const std::string& name, std::initializer_list<bool> results) {
        TournamentManager::I().EnterTournament(ProgressRecord::FIRST_TEAM);
        for (const bool isWon : results) TournamentManager::I().OnMatchResult(isWon);
        // The results are in before the screen is pushed, so it opens on the finished state;
        // emptying the layer first keeps the previous picture's screen from staying underneath.
        CanvasManager::PopAllLayer(eUILayer::Menu);
        CanvasManager::Push(GlobalInfo::UIMenuTournament);
        pilot.Wait(0.4);
        pilot.SaveShapes("tournament-" + name);
    };
    show("new", {});
    show("half-way", {true, true});
    show("won", {true, true, true, true});
    show("lost", {true, false});
});

}  // namespace
