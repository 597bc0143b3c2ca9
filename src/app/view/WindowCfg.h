#pragma once
// The settings of one view. The view and the scripts share the record, and both may change it at any time.

#include <string>

namespace vuror {

/// The band of panel depths: a hundred for each layer.
enum class ViewLayer {
    NoneLayer = 0,
    BaseLayer = 1,
    LowLayer = 2,
    MiddleLayer = 3,
    HighLayer = 4,
    TopLayer = 5,
    GuideLayer = 6
};
enum class ViewRenderQueue {
    None = 0,
    BackUIQueue = 2000,
    ParticleQueue = 3000,
    TopUIQueue = 4000,
    TopTopUIQueue = 5000
};
/// How far towards the camera the view stands.
enum class ViewZType { None = 0, BaseZ = 1, LowerZ = 2, MiddleZ = 3, HighZ = 4, TopZ = 5 };

struct WindowCfg {
    std::string viewCtrlName() const { return viewName + "Ctrl"; }

    /// A resource id with `loadBundle`, else a path among the built-in resources.
    std::string url;
    /// Also its object's name, the payload of its messages, and the module of its script steps.
    std::string viewName;
    ViewLayer layerType = ViewLayer::NoneLayer;
    ViewRenderQueue queueType = ViewRenderQueue::None;
    ViewZType zType = ViewZType::None;

    /// The other open views are told when it opens and closes.
    bool IsPop = false;
    /// It hides the other open views, the static ones excepted.
    bool IsFullUI = false;
    /// Never hidden, and left open by a change of scene.
    bool IsStatic = false;
    /// Closing destroys its object rather than deactivating it; with `isUnloadDelay`, 15 s later.
    bool isDestroy = false;
    bool isUnloadDelay = false;
    /// Closing leaves it visible until its closing tween has ended.
    bool isWaitingBeforeCloseView = false;
    /// The scripts take its life-cycle steps.
    bool useLua = false;
    /// 1 closes the scripts' "TopView" whenever this view comes into sight; 2 to 4 open it with that number.
    int hideTop = 0;
    /// Not reopened after a change of scene although it is remembered.
    bool NoReOpen = false;
    bool loadBundle = true;
    /// Set by every open, and cleared when all views close for a change of scene.
    bool showPrevFullUIWhenClose = false;
    bool rememberWhenSceneChanged = true;
    /// It shows again when the full-screen view above it closes.
    bool showWhenBack = true;
};

}  // namespace vuror
