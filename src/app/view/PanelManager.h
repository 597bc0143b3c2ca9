#pragma once
// Makes and keeps the scripts' views by name. A manager on the global object; its views stay for as long as it does.

#include <memory>
#include <string>

#include "app/view/IView.h"
#include "core/facade/Manager.h"

namespace vuror {

class PanelManager final : public Manager {
public:
    /// Opens the view; `cfg` counts only the first time that the name is used. At the end of the frame `func`, which
    /// may be null, gets the view's object and the parameters.
    void CreatePanel(const std::string& panelName, std::shared_ptr<WindowCfg> cfg, ScriptFunctionRef func,
                     ValueList viewParam);
    /// Takes only a scripted view, and only under a name that is free.
    void AddToPanelManager(const std::string& panelName, const ViewRef& view);
    void ClosePanel(const std::string& panelName);

private:
    Routine OpenAndReport(ViewRef view, ScriptFunctionRef func, ValueList viewParam);

    OrderedMap<std::string, ViewRef> viewMap;
};

}  // namespace vuror
