#pragma once

#include "foundation/framework/MenuParams.h"
#include "platform/Ui.h"

namespace Tessaro::UI {

/// From back to front.
enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };
BOOST_DESCRIBE_ENUM(eUILayer, Background, Menu, Popup, AlwaysOnTop)

/// The base of the game's widgets and screens.
class BaseUIComp : public Behaviour {};

/// A screen or a popup, opened by `CanvasManager::Push`. A closed screen is kept and opened again as it was left, so
/// `Init` must reset whatever an earlier use may have changed. Subclasses list this class in their description.
class BaseUIMenu : public BaseUIComp {
public:
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = true;
    /// What the screen was pushed as. It is not yet set while the screen wakes.
    std::string UIIdentifier;

    eUILayer UILayer() const { return _UILayer; }
    bool IsUnique() const { return _Unique; }

    /// Runs at every push, after `OnEnable`.
    virtual void Init(const MenuParams& /*initParams*/) {}
    /// Closes the screen. A screen that is closed by `PopTop`, `PopAllLayer` or the push of a full screen is not asked.
    virtual void Pop();
    /// The back key.
    virtual void HandleSafeChoice() {}
    /// What a press of the back key answers, for the guard against quick presses: the screen, or the control whose
    /// action the key shares where that is a view which changes in place.
    virtual SceneObject& BackKeyView() { return Object(); }
};
BOOST_DESCRIBE_STRUCT(BaseUIMenu, (), (_UILayer, _Unique))

}  // namespace Tessaro::UI

using Tessaro::UI::BaseUIComp;
using Tessaro::UI::BaseUIMenu;
using Tessaro::UI::eUILayer;
