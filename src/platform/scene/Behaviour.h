#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

/// A component that can run routines. They end for good when its object is deactivated or destroyed; disabling the
/// component alone does not stop them.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait before it returns.
    RoutineHandle StartRoutine(Routine routine) { return RoutineHandle(RoutineRun::Start(*this, std::move(routine))); }
    void StopAllRoutines() { RoutineRun::StopAll(*this); }
};
