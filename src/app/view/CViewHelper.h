#pragma once
// Lets compiled code open and close scripted views, through the script module "ViewHelper".

#include <string_view>

#include "scripting/Util.h"

namespace vuror {

class CViewHelper {
public:
    static void OpenLuaView(std::string_view viewName, ScriptArguments viewParam = {}) {
        ValueList arguments{viewName};
        arguments.insert(arguments.end(), viewParam.begin(), viewParam.end());
        Util::CallMethod("ViewHelper", "OpenView", arguments);
    }
    static void CloseLuaView(std::string_view viewName) { Util::CallMethod("ViewHelper", "CloseView", {viewName}); }
    /// Where a problem with the content would be shown to the player. This client shows none.
    static void OpenInfoView(std::string_view /*info*/, std::string_view /*btnStr*/) {}
};

}  // namespace vuror
