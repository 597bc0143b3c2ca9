/*
 * Drives a view from opening through loading, refreshing and hiding to unloading. An open loads
 * the scene object if there is none, registers the view and runs its steps; a close runs its own
 * steps, hides the object at once or when a tween ends, and may then unload it. Steps go to the
 * script or to the compiled override. They can themselves open, close or destroy this view, so the
 * object is checked again between them, and flags hold off re-entry.
 */
#include "app/view/View.h"

#include "app/view/CViewHelper.h"
#include "app/view/PanelManager.h"
#include "app/view/TweenManager.h"
#include "app/view/ViewManager.h"
#include "app/view/ViewRoot.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/time/TimeoutController.h"
#include "platform/ui/UiObjects.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr std::string_view kTopView = "TopView";

// 1 closes the bar, 2 to 4 open it with that number as its parameter, and other values leave it
// alone.
void ApplyHideTop(int hideTop) {
    if (hideTop == 1) CViewHelper::CloseLuaView(kTopView);
    if (hideTop >= 2 && hideTop <= 4) CViewHelper::OpenLuaView(kTopView, {hideTop});
}

}  // namespace

void View::SetGameObject(Handle<SceneObject> object) {
    if (mGameObject || !object) return;
    mGameObject = object;
    InitWrapper();
}

void View::OpenView(ValueList params) {
    const ViewRef self = shared_from_this();
    cfg->showPrevFullUIWhenClose = true;
    if (const auto panels = AppFacade::Instance().GetManager<PanelManager>())
        panels->AddToPanelManager(viewName(), self);

    // An open from inside one of the steps must leave the outer one its parameters.
    ValueList outer = std::exchange(viewParam, std::move(params));
    if (CheckOpen()) Show();
    viewParam = std::move(outer);
}

void View::Show() {
    if (!mGameObject) return Load();
    // A view in sight whose close still waits for a tween takes the full open sequence instead,
    // which cancels that close.
    if (isVisible() && !onHandlerBeforeCloseView) return Update();
    mGameObject->SetActive(true);
    RunOpenSequence();
}

void View::Load() {
    // Code that runs during Instantiate may ask for this view again, and that must not make a
    // second object.
    if (isLoading) return;
    const AssetRef<Template> source =
        cfg->loadBundle ? ResourceManager::LoadObject(cfg->url) : ResourceManager::LoadPrefab(cfg->url);
    if (!source) return ClientLogger::Error("The view {} has no template \"{}\"", viewName(), cfg->url);
    const Handle<SceneObject> root = ViewRoot::Instance ? ViewRoot::Instance->root : nullptr;
    // Only before the start-up and while the client starts over, when a battle that is being torn down may still
    // ask for its views.
    if (!root) return ClientLogger::Warn("The view {} cannot open: there is no view root", viewName());

    isLoading = true;
    mGameObject = Instantiate(source, root->transform());
    isLoading = false;
    if (!mGameObject) return;
    mGameObject->transform().ResetLocalPose();
    mGameObject->SetName(viewName());
    mGameObject->SetLayer(Layers::Find(UiObjects::kLayerName));

    InitWrapper();
    if (!mGameObject) return;
    ViewManager::Add(shared_from_this());
    // A preload gets its refresh, but is neither registered nor marked as open.
    if (isPreload) Update();
    if (mGameObject) mGameObject->SetActive(!isPreload);
    if (!isPreload) RunOpenSequence();
}

void View::RunOpenSequence() {
    if (!mGameObject) return;
    openState = true;
    onHandlerBeforeCloseView = nullptr;
    ViewManager::Register(shared_from_this());
    // A step that closes the view does not end the sequence; one that destroys the view's object does.
    if (mGameObject) RegisterUpdateHandlerWrapper();
    if (mGameObject) Update();
    if (mGameObject) RunStep("HandleAfterOpenView", &View::HandleAfterOpenView);
    if (!mGameObject) return;

    if (cfg->isUnloadDelay) {
        if (!timeout) timeout = mGameObject->AddComponent<TimeoutController>();
        // Stops an unload timer that the last close may have left running.
        timeout->StopTimeOut();
    }
    Send(UIMessageType::UI_AfterOpenView);
    for (Handle<TweenManager> tweens : mGameObject->GetComponentsInChildren<TweenManager>(Search::IncludeInactive)) {
        tweens->SetTweenerCallback({this, &View::OnTweenEnd});
    }
}

void View::OnTweenEnd() {
    Send(UIMessageType::UI_Tween_End);
    // A waiting close ends here: the stored callback is Hide, taken out first so that it runs
    // once.
    std::exchange(onHandlerBeforeCloseView, nullptr)();
}

void View::Update() {
    RunStep("Update", &View::doUpdate, Arguments::OpenParameters);
    Send(UIMessageType::UI_OpenView_Update);
}

void View::CloseView() {
    if (!mGameObject || isClosing) return;
    // Keeps the view alive to the end of the close, even if the steps or the manager give up their
    // references.
    const ViewRef self = shared_from_this();
    openState = false;
    const bool waits = cfg->isWaitingBeforeCloseView && !isForceClose;
    onHandlerBeforeCloseView = waits ? Callback(this, &View::Hide) : nullptr;

    // A CloseView from inside the steps now returns at once. So does the one within
    // ForceCloseView, but that leaves isForceClose set, which is why the flag is read again after
    // the steps.
    isClosing = true;
    RunStep("HandleBeforeCloseView", &View::HandleBeforeCloseView);
    CancelUpdateHandlerWrapper();
    if (!waits || isForceClose) Hide();
    isClosing = false;

    ViewManager::UnRegister(self);
    Send(UIMessageType::UI_AfterCloseView);
}

void View::ForceCloseView() {
    if (!mGameObject) return;
    isForceClose = true;
    CloseView();
}

void View::Hide() {
    // A view opened again since the close stays in sight, unless the close is forced.
    if ((openState && !isForceClose) || !mGameObject) return;
    mGameObject->SetActive(false);
    // A forced close, or isDestroy without a delay, unloads now; isDestroy with a delay leaves it
    // to the timer. Without isDestroy the hidden object is kept for the next open.
    if (isForceClose || (cfg->isDestroy && !cfg->isUnloadDelay)) {
        Unload();
    } else if (cfg->isDestroy && timeout) {
        timeout->StartTimeOut(delayUnloadTime, {this, &View::Unload});
    }
}

void View::Unload() {
    const ViewRef self = shared_from_this();
    ViewManager::Remove(self);
    // This must come before the object goes, since RunStep does nothing without one.
    RunStep("Destroy", &View::Destroy);
    // The member is cleared first, so code run by the destruction finds no object here.
    DestroyImmediate(std::exchange(mGameObject, nullptr));
    openState = isForceClose = isPreload = false;
}

void View::PreloadView() {
    isPreload = true;
    OpenView();
}

void View::RegisterUpdateHandlerWrapper() {
    if (!mGameObject) return;
    RunGuarded("switching the top bar", this, [this] { ApplyHideTop(cfg->hideTop); });
    RunStep("RegisterUpdateHandler", &View::RegisterUpdateHandler, Arguments::OpenParameters);
}

void View::CancelUpdateHandlerWrapper() {
    RunStep("CancelUpdateHandler", &View::CancelUpdateHandler);
}

// The names read crossed because they speak of the guide, which closes when a pop-up opens.
void View::NotifyOpen() {
    Send(UIMessageType::UI_GuideView_Close);
}

void View::NotifyClose() {
    Send(UIMessageType::UI_GuideView_Open);
}

// A failing step is logged rather than passed on: half an open or close would leave the stack in disorder, and a
// restart, which closes every view, could never finish.
void View::RunStep(std::string_view scriptStep, void (View::*compiledStep)(), Arguments arguments) {
    if (!mGameObject) return;
    RunGuarded(scriptStep, mGameObject.get(), [&] {
        // Compiled steps read viewParam themselves; a script step gets it as arguments where the
        // caller asks for that.
        if (!cfg->useLua) return (this->*compiledStep)();
        Util::CallControlFunc(viewName(), scriptStep, arguments == Arguments::None ? ValueList() : viewParam);
    });
}

void View::Send(int message) const {
    UIMessageManager::SendMsg(message, viewName());
}

}  // namespace vuror
