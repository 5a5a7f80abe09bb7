#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/sdk/Notifications.h"

namespace Sdk {

/// Shows notifications through the desktop while the game is minimised. No frames run then, so it keeps time on a
/// thread of its own. What is scheduled ends with the program.
class DesktopNotifications final : public Notifications {
public:
    /// Without the desktop, notifications are only kept. `onOpened` may be called on any thread.
    DesktopNotifications(bool usesDesktop, std::function<void()> onOpened);

    bool SupportsChannels() const override { return false; }
    void CreateChannels(const std::vector<NotificationChannel>&) override {}
    void Post(Notification notification) override;
    void Cancel(int id) override;
    std::optional<Notification::Extras> TakeLaunch() override;

    /// By id.
    std::map<int, Notification> Scheduled() const;
    /// What a click on a notification does.
    void Open(const Notification& notification);

private:
    void Watch(const std::stop_token& stop);
    std::vector<Notification> TakeDue();

    std::function<void()> mOnOpened;
    mutable std::mutex mMutex;
    std::condition_variable_any mWakeUp;
    std::map<int, Notification> mScheduled;
    std::optional<Notification::Extras> mLaunch;
    std::jthread mWatcher;
};

}  // namespace Sdk
