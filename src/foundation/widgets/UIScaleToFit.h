#pragma once

#include "platform/Scene.h"

/// Scales an element to its parent's height once, a frame after it starts.
class UIScaleToFit final : public Behaviour {
public:
    enum class eRectOption { None, Height, Width };
    BOOST_DESCRIBE_NESTED_ENUM(eRectOption, None, Height, Width)

    /// `None` or `Height`.
    eRectOption ScaleMode = eRectOption::None;
    /// `None`, or `Width` for an element that is to look as wide as before.
    eRectOption KeepSize = eRectOption::None;

private:
    void OnStart() override { StartRoutine(CRFit()); }

    Routine CRFit();
};
BOOST_DESCRIBE_STRUCT(UIScaleToFit, (), (ScaleMode, KeepSize))
