#pragma once

#include "core/CoreTypes.h"
#include "core/message/MobaMessageManager.h"
#include "platform/base/Log.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptState.h"
#include "scripting/LuaManager.h"
#include "scripting/ScriptingTypes.h"

namespace vuror {

/// A started Lua manager that has run the text.
class RunningScripts {
public:
    explicit RunningScripts(std::string_view text) : sink_(Log::SetSink([](LogKind, std::string_view) {})) {
        TypeRegistry& types = TypeRegistry::Instance();
        RegisterBaseTypes(types);
        RegisterSceneTypes(types);
        RegisterScriptTypes(types);
        RegisterCoreTypes(types);
        RegisterScriptingTypes(types);
        // There is no entry file to run, but the state is up all the same.
        const Handle<LuaManager> manager = SceneObject::Create("GlobalObject")->AddComponent<LuaManager>();
        manager->StartLua({});
        manager->DoString(text);
    }
    ~RunningScripts() {
        ResetProcessState();
        Log::SetSink(std::move(sink_));
    }

private:
    Log::Sink sink_;
};

}  // namespace vuror
