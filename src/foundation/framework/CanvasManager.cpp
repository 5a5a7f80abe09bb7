/*
 * Keeps open screens in one stack per layer and hidden ones in a cache by identifier. `Push` takes
 * a hidden instance or builds one from its template, then activates, records, initialises and
 * raises it. `PopSelf` takes it off its stack again, and the other closing calls go through it.
 * All this state is static: `OnWake` must have built the containers, and `Init` must have set the
 * folder, before other code pushes a screen.
 */
#include "foundation/framework/CanvasManager.h"

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Input.h"

namespace Tessaro::UI {
namespace {

/// Two presses of the back key closer than this count once.
constexpr double BACK_KEY_REPEAT_SECONDS = 0.15;

Handle<SceneObject> CreateFullScreen(std::string name, Handle<SceneObject> parent) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetAnchors(Vec2(0), Vec2(1));
    object->SetInsets(0, 0, 0, 0);
    return object;
}

}  // namespace

REGISTER_COMPONENT(CanvasManager)

void CanvasManager::OnWake() {
    _UICanvas = Object().Get<Canvas>();
    _UIRectTrans = CreateFullScreen("UI", &Object());
    _AdsRectTrans = CreateFullScreen("Ads", &Object());
    // Created in enum order, because `ContainerOf` finds a layer's container by its child index.
    for (int layer = 0; layer < LAYER_COUNT; ++layer) CreateFullScreen(EnumName(eUILayer(layer)), _UIRectTrans);
    // These statics outlive the object, so handles left by an earlier instance are dropped here.
    UICached.clear();
    OpenedUIStack = {};
    // A press of the back key answers the screen on top, which it must have seen come in, as any key must.
    mBackKey.emplace(
        [] {
            const Handle<BaseUIMenu> menu = GetCurrentMenu();
            return Application::HasFocus() && menu ? &menu->BackKeyView() : nullptr;
        },
        [this] { HandleBackKey(); });
}

void CanvasManager::HandleBackKey() {
    // `mLastBackeyTime` holds the end of the quiet period, not the time of the press: one accepted
    // at 10.00 blocks others until 10.15 plus the tolerance.
    if (mLastBackeyTime >= Time::UnscaledNow()) return;
    mLastBackeyTime = Time::UnscaledNow() + BACK_KEY_REPEAT_SECONDS + Time::TOLERANCE;
    if (const Handle<BaseUIMenu> menu = GetCurrentMenu()) menu->HandleSafeChoice();
}

Handle<BaseUIMenu> CanvasManager::Init(std::string dataPath, std::string_view defaultMenuIdentifier) {
    DefaultDataPath = std::move(dataPath);
    return Push(defaultMenuIdentifier);
}

Handle<BaseUIMenu> CanvasManager::Push(std::string_view identifier, const MenuParams& initParams) {
    const Handle<BaseUIMenu> menu = TakeInstance(std::string(identifier));
    // Comes after `TakeInstance`, so an identifier that throws leaves the popups open. Earlier
    // screens of the Menu layer stay open beneath the new one.
    if (menu->UILayer() == eUILayer::Menu) PopAllLayer(eUILayer::Popup);
    menu->Object().SetActive(true);
    // Recorded before `Init` runs, so the screen already counts as open if its `Init` asks the
    // manager.
    OpenIn(menu->UILayer()).push_back(menu);
    menu->Init(initParams);
    menu->Object().BringToFront();
    return menu;
}

Handle<BaseUIMenu> CanvasManager::TakeInstance(const std::string& identifier) {
    if (Screens& hidden = UICached[identifier]; !hidden.empty()) {
        const Handle<BaseUIMenu> menu = hidden.back();
        hidden.pop_back();
        return menu;
    }
    // Also reached when the only instance is still open, so pushing an open screen again makes a
    // second object.
    const Prefab prefab(DefaultDataPath + identifier);
    const Handle<BaseUIMenu> original = prefab.Root().Get<BaseUIMenu>();
    if (!original) throw AssetError(prefab.Resource(), "its top object is no screen");
    // The layer is read from the template, because the parent must be known before the copy
    // exists.
    const Handle<BaseUIMenu> menu = prefab.Instantiate(ContainerOf(original->UILayer()))->Get<BaseUIMenu>();
    menu->UIIdentifier = identifier;
    // Every screen is a view of its own, which a press must have seen come in before it can reach what it holds.
    if (!menu->Object().Get<View>()) menu->Object().Add<View>();
    return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu& menu, bool destroy) {
    Screens& open = OpenIn(menu.UILayer());
    if (open.empty()) return true;
    // Removes the screen from wherever it stands in the stack, so one beneath the top can close
    // too.
    if (std::erase(open, &menu) == 0) return false;
    if (destroy) {
        menu.Object().Destroy();
    } else {
        menu.Object().SetActive(false);
        UICached[menu.UIIdentifier].push_back(&menu);
    }
    return true;
}

void CanvasManager::PopTop(eUILayer layer) {
    if (!OpenIn(layer).empty()) PopSelf(*OpenIn(layer).back());
}

// Each screen must still report the layer it was opened in, since `PopSelf` finds its stack by
// that; otherwise the loop would not end.
void CanvasManager::PopAllLayer(eUILayer layer) {
    while (!OpenIn(layer).empty()) PopTop(layer);
}

Handle<BaseUIMenu> CanvasManager::GetCurrentMenu(eUILayer topLayer) {
    // Starting from `Popup`, this looks at layers 2, 1 and 0 and passes over `AlwaysOnTop`.
    for (int layer = static_cast<int>(topLayer); layer >= 0; --layer) {
        if (!OpenedUIStack.at(layer).empty()) return OpenedUIStack[layer].back();
    }
    return nullptr;
}

Handle<BaseUIMenu> CanvasManager::IsSpecificUIShown(std::string_view identifier) {
    for (const Screens& layer : OpenedUIStack) {
        for (const Handle<BaseUIMenu>& menu : layer) {
            if (menu->UIIdentifier == identifier) return menu;
        }
    }
    return nullptr;
}

void CanvasManager::SetAdsBannerSize(bool top, int height, eUILayer layer) {
    // A height of 50 gives insets (0, 0, 0, 50) at the top and (0, 50, 0, 0) at the bottom. Each
    // call replaces both, so a height of 0 gives the space back.
    const auto inset = static_cast<float>(height);
    ContainerOf(layer)->SetInsets(0, top ? 0 : inset, 0, top ? inset : 0);
}

}  // namespace Tessaro::UI
