/*
 * Opens a panel under its name, making the view on first use, and reports back to the script from
 * a routine once the frame has ended. Closing leaves the view in the map, so the next open reuses
 * it with its first settings.
 */
#include "app/view/PanelManager.h"

#include "app/view/View.h"
#include "core/log/ClientLogger.h"
#include "platform/base/ScriptHandles.h"

namespace vuror {

void PanelManager::CreatePanel(const std::string& panelName, std::shared_ptr<WindowCfg> cfg, ScriptFunctionRef func,
                               ValueList viewParam) {
    if (!viewMap.Contains(panelName)) {
        if (!cfg) return ClientLogger::Error("The panel {} has no settings", panelName);
        viewMap.Add(panelName, std::make_shared<View>(std::move(cfg)));
    }
    StartRoutine(OpenAndReport(viewMap[panelName], std::move(func), std::move(viewParam)));
}

// Takes its arguments by value, because it goes on after CreatePanel has returned.
Routine PanelManager::OpenAndReport(ViewRef view, ScriptFunctionRef func, ValueList viewParam) {
    view->OpenView(viewParam);
    co_await EndOfFrame{};
    // The load may have failed, or the view may have been closed and destroyed during the wait.
    if (view->gameObject() && func) (*func)({view->gameObject(), viewParam});
}

void PanelManager::AddToPanelManager(const std::string& panelName, const ViewRef& view) {
    if (view && view->winCfg().useLua) viewMap.Add(panelName, view);
}

void PanelManager::ClosePanel(const std::string& panelName) {
    if (const ViewRef view = viewMap.ValueOr(panelName)) view->CloseView();
}

}  // namespace vuror
