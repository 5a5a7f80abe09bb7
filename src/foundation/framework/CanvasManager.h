#pragma once

#include <array>
#include <map>

#include "foundation/framework/BaseUIMenu.h"
#include "foundation/framework/Singleton.h"
#include "platform/Input.h"

namespace Tessaro::UI {

/// The stack of screens. It opens them by identifier in four layers, keeps closed ones for reuse, and sends the back
/// key to the one on top. It sits on the main scene's canvas.
class CanvasManager : public SingletonMono<CanvasManager> {
public:
    /// Sets the resource folder of the screens' templates and opens the first screen.
    static Handle<BaseUIMenu> Init(std::string dataPath, std::string_view defaultMenuIdentifier);

    /// A screen of the Menu layer first closes every popup. An identifier without a template throws. For the screen's
    /// own class, write `Push(...).As<RewardPopup>()`.
    static Handle<BaseUIMenu> Push(std::string_view identifier, const MenuParams& initParams = {});
    /// False if the screen's layer has open screens and this is not one of them.
    static bool PopSelf(BaseUIMenu& menu, bool destroy = false);
    /// These two close screens without calling their `Pop`.
    static void PopTop(eUILayer layer);
    static void PopAllLayer(eUILayer layer);

    /// The topmost screen in or below a layer, or null.
    static Handle<BaseUIMenu> GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
    /// The lowest open screen with that identifier, or null.
    static Handle<BaseUIMenu> IsSpecificUIShown(std::string_view identifier);

    static Handle<Canvas> UICanvas() { return _UICanvas; }
    static void SetRenderCamera(Handle<Camera> newCamera) { _UICanvas->RenderCamera = newCamera; }
    /// Keeps `height` units at the top or the bottom of one layer free for a banner.
    static void SetAdsBannerSize(bool top, int height, eUILayer layer);

protected:
    void OnWake() override;

private:
    using Screens = std::vector<Handle<BaseUIMenu>>;
    static constexpr int LAYER_COUNT = 4;

    void HandleBackKey();

    static Handle<BaseUIMenu> TakeInstance(const std::string& identifier);
    static Handle<SceneObject> ContainerOf(eUILayer layer) { return _UIRectTrans->Child(static_cast<int>(layer)); }
    static Screens& OpenIn(eUILayer layer) { return OpenedUIStack.at(static_cast<int>(layer)); }

    static inline Handle<Canvas> _UICanvas;
    static inline Handle<SceneObject> _UIRectTrans;
    static inline Handle<SceneObject> _AdsRectTrans;
    static inline std::string DefaultDataPath;
    static inline std::map<std::string, Screens> UICached;
    static inline std::array<Screens, LAYER_COUNT> OpenedUIStack;

    double mLastBackeyTime = -1;
    std::optional<Input::BackKeyAnswer> mBackKey;
};
BOOST_DESCRIBE_STRUCT(CanvasManager, (), ())

}  // namespace Tessaro::UI

using Tessaro::UI::CanvasManager;
