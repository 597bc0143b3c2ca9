#pragma once
// How the widgets reach the audio front and the script helpers, which are built on top of them.

#include <string_view>

#include "scripting/Util.h"

namespace vuror {

/// Calls a static method through the type registry. Logs an error when no registered overload takes the arguments.
void CallRegistered(std::string_view className, std::string_view method, ScriptArguments arguments);

}  // namespace vuror
