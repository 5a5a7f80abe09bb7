#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Tessaro::Analytics {

/// The type matters: each back-end converts it in its own way.
using EventValue = std::variant<std::string, std::int16_t, int, std::int64_t, float, double>;
using EventParameters = OrderedMap<std::string, EventValue>;

/// One service that events are sent to.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void ApplicationOnPause(bool /*paused*/) {}

    bool InitSuccess = false;
};

}  // namespace Tessaro::Analytics
