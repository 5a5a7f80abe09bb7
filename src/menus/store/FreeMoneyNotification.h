#pragma once

#include "platform/Scene.h"
#include "platform/Ui.h"

/// Shows the image of its object while the shop has free gold or free diamonds waiting.
class FreeMoneyNotification final : public Behaviour {
public:
    bool GoldNotice = true;
    bool DiamondNotice = true;

private:
    void OnWake() override { mIcon = Object().Get<Image>(); }
    void OnEnable() override { StartRoutine(CRWatch()); }

    Routine CRWatch();

    Handle<Image> mIcon;
};
BOOST_DESCRIBE_STRUCT(FreeMoneyNotification, (), (GoldNotice, DiamondNotice))
