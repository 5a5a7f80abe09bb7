#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Time.h"

namespace Sdk {

struct NotificationChannel {
    enum class Level { Low, Normal, High };

    std::string Id;
    std::string Name;
    Level Importance = Level::Normal;
};

struct Notification {
    using Extras = std::map<std::string, std::string>;

    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    Color Tint;
    bool IsColourised = false;
    Extras Extra;
    DateTime FireTime;
    std::optional<std::chrono::milliseconds> RepeatInterval;
};

/// Notices that the system shows while the game is in the background.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool SupportsChannels() const = 0;
    virtual void CreateChannels(const std::vector<NotificationChannel>& channels) = 0;
    /// Takes the place of a scheduled one with the same id.
    virtual void Post(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    /// The extras of the notification that the player opened the game from. Each launch is handed out once.
    virtual std::optional<Notification::Extras> TakeLaunch() = 0;
};

}  // namespace Sdk
