/*
 * Keeps a schedule of notifications and, if the desktop is used, a thread that shows each when it
 * falls due. Post and Cancel edit the schedule; Watch takes what is due, sends it over the bus,
 * and passes clicked notifications to Open. Open stores the extras for TakeLaunch and then calls
 * the callback. One mutex guards the schedule and the stored launch, while the bus and the shown
 * notifications belong to the thread alone.
 */
#include "platform/sdk/standins/DesktopNotifications.h"

#include <utility>

#include "platform/sdk/standins/DesktopBus.h"

namespace Sdk {
namespace {

constexpr std::chrono::milliseconds WATCH_INTERVAL(250);

}  // namespace

DesktopNotifications::DesktopNotifications(bool usesDesktop, std::function<void()> onOpened)
    : mOnOpened(std::move(onOpened)) {
    // The thread is the last member, so it is stopped and joined before the mutex and the maps it
    // uses are destroyed.
    if (usesDesktop) mWatcher = std::jthread(std::bind_front(&DesktopNotifications::Watch, this));
}

void DesktopNotifications::Post(Notification notification) {
    const std::scoped_lock lock(mMutex);
    // The id is read before the move. Posting an id again replaces what was scheduled under it.
    const int id = notification.Id;
    mScheduled[id] = std::move(notification);
}

void DesktopNotifications::Cancel(int id) {
    const std::scoped_lock lock(mMutex);
    mScheduled.erase(id);
}

std::optional<Notification::Extras> DesktopNotifications::TakeLaunch() {
    const std::scoped_lock lock(mMutex);
    return std::exchange(mLaunch, std::nullopt);
}

std::map<int, Notification> DesktopNotifications::Scheduled() const {
    const std::scoped_lock lock(mMutex);
    return mScheduled;
}

void DesktopNotifications::Open(const Notification& notification) {
    {
        const std::scoped_lock lock(mMutex);
        mLaunch = notification.Extra;
    }
    // Called with the mutex released, so the callback may call TakeLaunch without a deadlock.
    if (mOnOpened) mOnOpened();
}

std::vector<Notification> DesktopNotifications::TakeDue() {
    const std::scoped_lock lock(mMutex);
    const DateTime now = Clock::UtcNow();
    std::vector<Notification> due;
    for (auto& [id, notification] : mScheduled) {
        if (notification.FireTime > now) continue;
        due.push_back(notification);
        // An interval of zero would divide by zero below, so it counts as no repeat.
        if (const auto interval = notification.RepeatInterval; interval && interval->count() > 0) {
            // Moves to the first repeat after now, skipping missed ones. Due at 10:00:00 every 60
            // seconds and seen at 10:02:30, it has 150 / 60 = 2 whole intervals behind it, so it
            // moves on by 3, to 10:03:00.
            notification.FireTime += *interval * ((now - notification.FireTime) / *interval + 1);
        }
    }
    // Repeating entries now lie in the future, so this drops those that fire once. It needs the
    // same `now` as the loop: a later one could drop entries that were not shown.
    std::erase_if(mScheduled, [now](const auto& entry) { return entry.second.FireTime <= now; });
    return due;
}

void DesktopNotifications::Watch(const std::stop_token& stop) {
    std::optional<DesktopBus> bus;
    std::map<std::uint32_t, Notification> shown;
    while (!stop.stop_requested()) {
        for (const Notification& notification : TakeDue()) {
            if (!bus) bus.emplace();
            if (const auto number = bus->Notify(notification.Title, notification.Text)) shown[*number] = notification;
        }
        for (const std::uint32_t number : bus ? bus->TakeClicks() : std::vector<std::uint32_t>()) {
            // Numbers of other programs' notifications are not found here. Extracting the entry
            // makes a second click on the same number do nothing.
            if (const auto clicked = shown.extract(number)) Open(clicked.mapped());
        }
        std::unique_lock lock(mMutex);
        // The condition is false throughout, so the wait ends with the interval or a stop request.
        // The mutex is free meanwhile.
        mWakeUp.wait_for(lock, stop, WATCH_INTERVAL, [] { return false; });
    }
}

}  // namespace Sdk
