// The gift calendar in mid-week, and the missions open and all done.

#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"

namespace {

const GalleryPage sDaily("daily", [](Pilot& pilot) {
    pilot.Boot();
    WriteReturningPlayer();
    pilot.WaitFor(GlobalInfo::UIMenuMain);
    // Pushes the popup afresh for each picture, so that it is opened after the latest claims and
    // progress.
    const auto show = [&](const std::string& name, const char* identifier) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        CanvasManager::Push(identifier);
        pilot.Wait(0.4);
        pilot.SaveShapes("daily-" + name);
    };
    DailyTaskManager& tasks = DailyTaskManager::I();
    pilot.Wait(1);
    show("first-gift", GlobalInfo::UIPopupDailyGift);
    // Claims three gifts in a row without waiting for the days to pass, so the calendar stands at
    // the fourth.
    for (int day = 0; day < 3; ++day) tasks.ClaimDailyReward(1);
    show("fourth-gift", GlobalInfo::UIPopupDailyGift);

    // Relies on the mission ids being consecutive, as does the loop below.
    for (int id = DailyMission::PLAY_VERSUS; id <= DailyMission::SPIN_CASINO; ++id) tasks.UpdateMissionProgress(id, 2);
    // One mission is claimed already, so that the list shows a claimed one beside the others.
    tasks.ClaimMisson(DailyMission::WATCH_VIDEO, 1);
    show("missions", GlobalInfo::UIPopupDailyTask);
    // This time the range runs on to CLAIM_MISSION. Progress comes before the claim for each id,
    // since a mission has to be complete to be claimed.
    for (int id = DailyMission::PLAY_VERSUS; id <= DailyMission::CLAIM_MISSION; ++id) {
        tasks.UpdateMissionProgress(id, 1);
        tasks.ClaimMisson(id, 1);
    }
    show("missions-done", GlobalInfo::UIPopupDailyTask);
});

}  // namespace
