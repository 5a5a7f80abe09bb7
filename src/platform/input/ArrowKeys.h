#pragma once

#include "platform/Reflection.h"
#include "platform/ui/Button.h"

/// Lets the arrow keys step from the control that has the focus to the one beside it, in a row or a grid. Each
/// direction is a key binding that waits on the neighbour in that direction, so a key presses it through the hit test
/// like any finger would. The screen says which control has the focus, each time it changes.
class ArrowKeys final : public Component {
public:
    /// Key bindings, perhaps with their hints; a null one leaves that direction to nothing. A binding that has no
    /// neighbour to wait on is a child of this object, and inactive.
    Handle<SceneObject> Left, Right, Up, Down;

    /// Puts each binding on the nearest of `controls` that lies in its direction within the row or the column of
    /// `focus`, skipping those that are hidden or not interactable. They follow the controls when these move.
    void Focus(Handle<Button> focus, std::span<const Handle<Button>> controls);

private:
    void OnLateFrame() override;
    void Place();

    Handle<Button> mFocus;
    std::vector<Handle<Button>> mControls;
};
BOOST_DESCRIBE_STRUCT(ArrowKeys, (), (Left, Right, Up, Down))
