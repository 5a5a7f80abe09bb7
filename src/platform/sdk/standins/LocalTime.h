#pragma once

#include "platform/Http.h"
#include "platform/sdk/standins/Courier.h"

namespace Sdk {

/// Answers at `ORIGIN` from the machine's clock, as each of the web time services would, for as long as it lives.
class LocalTime final : public StandIn {
public:
    static constexpr auto ORIGIN = "embedded://time";

    explicit LocalTime(Courier& courier);
    LocalTime(const LocalTime&) = delete;
    ~LocalTime();

private:
    std::optional<Http::Response> Reply();

    std::optional<double> mAskedAt;
};

}  // namespace Sdk
