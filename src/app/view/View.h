#pragma once
// One window, made from a template under the views' root. A compiled view overrides the life-cycle steps; a scripted
// one hands them to the scripts' control dispatcher. A step may open and close any view, this one included.

#include <memory>
#include <string_view>

#include "app/view/IView.h"
#include "platform/base/Delegate.h"

namespace vuror {

class TimeoutController;

class View : public IView {
public:
    explicit View(std::shared_ptr<WindowCfg> settings) : cfg(std::move(settings)) {}

    const std::string& viewName() const final { return cfg->viewName; }
    Handle<SceneObject> gameObject() const final { return mGameObject; }
    void SetGameObject(Handle<SceneObject> object) final;
    Handle<Transform> transform() const final { return mGameObject ? &mGameObject->transform() : nullptr; }
    WindowCfg& winCfg() const final { return *cfg; }
    bool isVisible() const { return mGameObject && mGameObject->activeInHierarchy(); }

    void OpenView(ValueList params = {}) override;
    void CloseView() override;
    void ForceCloseView() final;
    void PreloadView() final;
    void Update() final;

    void RegisterUpdateHandlerWrapper() override;
    void CancelUpdateHandlerWrapper() override;
    void NotifyOpen() final;
    void NotifyClose() final;

protected:
    virtual bool CheckOpen() { return true; }
    virtual void Init() {}
    virtual void HandleAfterOpenView() {}
    virtual void HandleBeforeCloseView() {}
    virtual void RegisterUpdateHandler() {}
    virtual void CancelUpdateHandler() {}
    virtual void doUpdate() {}
    virtual void Destroy() {}

    /// The parameters of the open in progress; empty between opens.
    ValueList viewParam;

private:
    enum class Arguments { None, OpenParameters };
    static constexpr float delayUnloadTime = 15;

    /// Does nothing without a scene object.
    void RunStep(std::string_view scriptStep, void (View::*compiledStep)(), Arguments arguments = Arguments::None);
    void InitWrapper() { RunStep("Init", &View::Init, Arguments::OpenParameters); }
    void Send(int message) const;

    void Show();
    void Load();
    void RunOpenSequence();
    void OnTweenEnd();
    void Hide();
    void Unload();

    std::shared_ptr<WindowCfg> cfg;
    Handle<SceneObject> mGameObject;
    Handle<TimeoutController> timeout;
    /// The hiding that a waiting close has put off.
    Callback onHandlerBeforeCloseView;
    bool openState = false;
    bool isLoading = false;
    bool isClosing = false;
    bool isForceClose = false;
    bool isPreload = false;
};

}  // namespace vuror
