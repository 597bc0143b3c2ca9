/*
 * Resolves a class, a method and an overload by name at run time, then calls it and drops any
 * result.
 */
#include "ui/widget/RegisteredCall.h"

#include "platform/base/Log.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {

void CallRegistered(std::string_view className, std::string_view method, ScriptArguments arguments) {
    const TypeInfo* type = TypeRegistry::Instance().Find(className);
    // Each step passes null on, so the one test below covers an unknown class, an unknown method
    // and unsuitable arguments.
    const MethodInfo* overloads = type ? type->FindMethod(method) : nullptr;
    const FunctionInfo* function = overloads ? overloads->Choose(arguments) : nullptr;
    if (!function) return Log::Error("{}.{} is not registered for these arguments", className, method);
    function->Call(arguments);
}

}  // namespace vuror
