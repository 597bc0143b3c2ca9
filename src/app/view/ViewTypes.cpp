/*
 * Describes the view framework to the type registry, so that its classes, fields and operations
 * can be found by name. One entry point first gives the core a hook for starting the views, then
 * registers the windows, the static facades and the scene components. The quoted names are the
 * contract with whatever looks them up, so renaming a C++ member is harmless while changing its
 * string is not. Only the classes marked with `VisibleToScripts` are opened to the scripts.
 */
#include "app/view/ViewTypes.h"

#include "app/view/CViewHelper.h"
#include "app/view/CtrlManager.h"
#include "app/view/MyAnchorCamera.h"
#include "app/view/PanelManager.h"
#include "app/view/UICheckVersionView.h"
#include "app/view/UIPopView.h"
#include "app/view/ViewManager.h"
#include "app/view/ViewRoot.h"
#include "core/CoreLinks.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

// The settings record, the view interface and the panel manager, which together let a script
// describe a view, open it and close it. `IView` is registered without being opened to the
// scripts. Its two getters are virtual, so a call through these pointers reaches the concrete
// view.
void RegisterWindows(TypeRegistry& types) {
    // The scripts can construct a record themselves and fill it field by field; what they leave
    // out keeps the default from `WindowCfg`. A new setting has to be added here as well before it
    // can be reached by name. `viewCtrlName` is a property because it is computed at each read:
    // with "Shop" as `viewName` it gives "ShopCtrl".
    types.Class<WindowCfg>("VurorUdidaz.Framework.WindowCfg")
        .Constructor<>()
        .Field("url", &WindowCfg::url)
        .Field("viewName", &WindowCfg::viewName)
        .Field("layerType", &WindowCfg::layerType)
        .Field("queueType", &WindowCfg::queueType)
        .Field("zType", &WindowCfg::zType)
        .Field("IsPop", &WindowCfg::IsPop)
        .Field("IsFullUI", &WindowCfg::IsFullUI)
        .Field("IsStatic", &WindowCfg::IsStatic)
        .Field("isDestroy", &WindowCfg::isDestroy)
        .Field("isUnloadDelay", &WindowCfg::isUnloadDelay)
        .Field("isWaitingBeforeCloseView", &WindowCfg::isWaitingBeforeCloseView)
        .Field("useLua", &WindowCfg::useLua)
        .Field("hideTop", &WindowCfg::hideTop)
        .Field("NoReOpen", &WindowCfg::NoReOpen)
        .Field("loadBundle", &WindowCfg::loadBundle)
        .Field("showPrevFullUIWhenClose", &WindowCfg::showPrevFullUIWhenClose)
        .Field("rememberWhenSceneChanged", &WindowCfg::rememberWhenSceneChanged)
        .Field("showWhenBack", &WindowCfg::showWhenBack)
        .Property("viewCtrlName", &WindowCfg::viewCtrlName)
        .VisibleToScripts();
    types.Class<IView>("VurorUdidaz.Framework.IView")
        .Property("viewName", &IView::viewName)
        .Property("gameObject", &IView::gameObject);
    types.Class<PanelManager, Manager>("VurorUdidaz.Framework.PanelManager")
        .Method("CreatePanel",
                [](PanelManager& panels, const std::string& name, std::shared_ptr<WindowCfg> cfg,
                   ScriptFunctionRef func, ValueSpan viewParam) {
                    // The span only borrows the script's arguments, so they are copied into a list
                    // that the panel manager can take over. The record itself stays shared, and
                    // later changes by the script reach the view.
                    panels.CreatePanel(name, std::move(cfg), std::move(func), {viewParam.begin(), viewParam.end()});
                })
        .Method("AddToPanelManager", &PanelManager::AddToPanelManager)
        .Method("ClosePanel", &PanelManager::ClosePanel)
        .VisibleToScripts();
}

void RegisterFacades(TypeRegistry& types) {
    // Some script names differ from the C++ ones. `GetOpenViewList` returns JSON text, not a list,
    // and `CloseAllWhenRestart` is the same operation as `CloseAll`, so a change to that function
    // affects both.
    types.Class<ViewManager>("ScriptFramework.CViewManager")
        .StaticMethod("RebuildUI", &ViewManager::RebuildUI)
        .StaticMethod("CloseAllWithoutStatic", &ViewManager::CloseAllWithoutStatic)
        .StaticMethod("CloseAll", &ViewManager::CloseAll)
        .StaticMethod("FlushViewsInLastScene", &ViewManager::FlushViewsInLastScene)
        .StaticMethod("HasPopView", &ViewManager::HasPopView)
        .StaticMethod("GetOpenViewList", &ViewManager::GetOpenViewListString)
        .StaticMethod("CloseAllWhenRestart", &ViewManager::CloseAll)
        .VisibleToScripts();
    // `OpenLuaView` goes through a lambda that fixes the form with two parameters; C++ callers
    // also use it with the name alone.
    types.Class<CViewHelper>("ScriptFramework.CViewHelper")
        .StaticMethod("OpenLuaView",
                      [](std::string_view name, ValueSpan viewParam) { CViewHelper::OpenLuaView(name, viewParam); })
        .StaticMethod("CloseLuaView", &CViewHelper::CloseLuaView)
        .StaticMethod("OpenInfoView", &CViewHelper::OpenInfoView)
        .VisibleToScripts();
}

// Components and their fields under the names by which they are looked up. Of these classes only
// `UITableReverse` is opened to the scripts.
void RegisterComponents(TypeRegistry& types) {
    types.Class<ViewRoot, Behaviour>("VurorUdidaz.Framework.ViewRoot")
        .Field("go", &ViewRoot::go)
        .Field("root", &ViewRoot::root)
        .Field("ui_root", &ViewRoot::ui_root)
        .Field("uiCamera", &ViewRoot::uiCamera)
        .Field("uiEffectCamera", &ViewRoot::uiEffectCamera);
    // Adds no fields of its own; what it has comes from its registered base, `TableLayout`.
    types.Class<UITableReverse, TableLayout>("VurorUdidaz.Framework.UITableReverse").VisibleToScripts();
    types.Class<UIPopView, Behaviour>("VurorUdidaz.Framework.UIPopView")
        .Field("popView_LeftButton", &UIPopView::popView_LeftButton)
        .Field("popView_RightButton", &UIPopView::popView_RightButton)
        .Field("popView_CenterButton", &UIPopView::popView_CenterButton)
        .Field("popView_ShuoMingLabel", &UIPopView::popView_ShuoMingLabel)
        .Field("popView_OneLabel", &UIPopView::popView_OneLabel)
        .Field("popView_TwoLabel", &UIPopView::popView_TwoLabel)
        .Field("popView_ThreeLabel", &UIPopView::popView_ThreeLabel);
    types.Class<UICheckVersionView, Behaviour>("VurorUdidaz.Framework.UICheckVersionView")
        .Field("Layer1", &UICheckVersionView::Layer1)
        .Field("Layer2", &UICheckVersionView::Layer2)
        .Field("layer2_Tips_Label", &UICheckVersionView::layer2_Tips_Label)
        .Field("layer2_Progress", &UICheckVersionView::layer2_Progress)
        .Field("layer2_Progress_Label", &UICheckVersionView::layer2_Progress_Label)
        .Field("layer2_Count_Label", &UICheckVersionView::layer2_Count_Label);
    // Maps the names to the enum's values, so a value added to `AnchorModel` needs an entry here
    // too.
    types.Enum<AnchorModel>("AnchorModel", {{"None", AnchorModel::None},
                                            {"Auto", AnchorModel::Auto},
                                            {"Tall", AnchorModel::Tall},
                                            {"Width", AnchorModel::Width}});
    types.Class<MyAnchorCamera, Behaviour>("MyAnchorCamera")
        .Field("Model", &MyAnchorCamera::Model)
        .Field("suitableUI_width", &MyAnchorCamera::suitableUI_width)
        .Field("suitableUI_height", &MyAnchorCamera::suitableUI_height)
        .Field("isUIRootHierarchy", &MyAnchorCamera::isUIRootHierarchy)
        .Field("is3DCamera", &MyAnchorCamera::is3DCamera)
        .Field("mCamera", &MyAnchorCamera::mCamera)
        .Field("m_ui_root", &MyAnchorCamera::m_ui_root);
}

}  // namespace

void RegisterViewTypes(TypeRegistry& types) {
    // Only stores the call. `CtrlManager` is first asked for when the core runs the hook, not
    // during registration.
    CoreLinks::Instance().initViews = [] { CtrlManager::Instance().InitView(); };
    RegisterWindows(types);
    RegisterFacades(types);
    RegisterComponents(types);
}

}  // namespace vuror
