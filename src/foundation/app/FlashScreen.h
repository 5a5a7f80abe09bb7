#pragma once

#include "foundation/framework/CanvasManager.h"

/// The splash screen. It is needed only once, so closing it destroys it.
class FlashScreen final : public BaseUIMenu {
public:
    void Pop() override;
};
BOOST_DESCRIBE_STRUCT(FlashScreen, (BaseUIMenu), ())
