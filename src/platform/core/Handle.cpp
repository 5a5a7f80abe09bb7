/*
 * Lends each Entity a generation counter from a shared pool for as long as it lives.
 */
#include "platform/Handle.h"

#include <deque>
#include <vector>

#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"

namespace {

struct Counters {
    // A deque that grows at its end does not move its elements, so the pointers to them stay
    // valid.
    std::deque<std::uint64_t> All;
    std::vector<std::uint64_t*> Free;
};

Counters& GetCounters() {
    static Immortal<Counters> counters;
    return *counters;
}

}  // namespace

NullHandleError::NullHandleError(const std::type_info& pointerType)
    : std::logic_error("a null handle was used as " + TypeName(pointerType)) {}

Entity::Entity() {
    Counters& counters = GetCounters();
    if (counters.Free.empty()) counters.Free.push_back(&counters.All.emplace_back());
    mGeneration = counters.Free.back();
    counters.Free.pop_back();
}

Entity::~Entity() {
    // Counting up before the release gives the counter's next owner a different number.
    ++*mGeneration;
    GetCounters().Free.push_back(mGeneration);
}
