#pragma once

#include "platform/Scene.h"

/// Marks a menu button that the menu tutorial can point at. It is found by its object's name.
class TutorialButton final : public Behaviour {
public:
    /// Set by a click after `StartTutorial`, and never cleared.
    bool Clicked = false;

    void StartTutorial();
};
BOOST_DESCRIBE_STRUCT(TutorialButton, (), ())

/// Marks a notice or a goal that the menu tutorial leaves in sight: its message moves aside from those that are shown.
class TutorialLandmark final : public Component {};
BOOST_DESCRIBE_STRUCT(TutorialLandmark, (), ())

/// Marks a piece of a screen's header, such as its logo, that the tutorial's skip button leaves in sight, as it does
/// the balances.
class TutorialHeaderPiece final : public Component {};
BOOST_DESCRIBE_STRUCT(TutorialHeaderPiece, (), ())
