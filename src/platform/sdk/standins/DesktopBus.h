#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DBusConnection;

namespace Sdk {

/// A line to the desktop's notification service, for one thread. Without such a service it does nothing.
class DesktopBus {
public:
    DesktopBus();

    /// The number by which the desktop knows the notification, if it took it.
    std::optional<std::uint32_t> Notify(const std::string& title, const std::string& text);
    /// The notifications that have been clicked since the last call, those of other programs among them.
    std::vector<std::uint32_t> TakeClicks();

private:
    struct Closer {
        void operator()(DBusConnection* connection) const;
    };

    std::unique_ptr<DBusConnection, Closer> mConnection;
};

}  // namespace Sdk
