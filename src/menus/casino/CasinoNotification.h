#pragma once

#include "platform/Scene.h"

/// Shows the image of its object while the free spin is ready.
class CasinoNotification final : public Behaviour {
private:
    void OnEnable() override { StartRoutine(CRWatch()); }

    Routine CRWatch();
};
BOOST_DESCRIBE_STRUCT(CasinoNotification, (), ())
