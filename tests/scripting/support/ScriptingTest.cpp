/*
 * Builds the scene and managers that scripts need, then writes and runs the script text of a test.
 * The constructor registers types and adds the managers but starts nothing. The scripts start with
 * `StartLua`, or with the first `Do` or `Eval`, so a test can add files and types before that.
 * Scripts live in the temporary directory, and `PackageFolder` points the package folder there
 * while they are written and started.
 */
#include "scripting/support/ScriptingTest.h"

#include "core/CoreTypes.h"
#include "core/message/MobaMessageManager.h"
#include "platform/os/Application.h"
#include "platform/script/ScriptState.h"
#include "resource/RegisterResourceTypes.h"
#include "scripting/LuaLoader.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/LuaTimerManager.h"
#include "scripting/ScriptingTypes.h"

namespace vuror {
namespace {

// One line, so that the test's own text keeps its line numbers.
constexpr std::string_view kDefaults =
    "SF, lobby = ScriptFramework, {}; function Main() end "
    "function CallView(module, func, ...) local f = _G[module] and _G[module][func]; if f then f(...) end end "
    "CallControl = CallView; ";

/// Makes `folder` the package folder for as long as it lives.
class PackageFolder {
public:
    // Saves the old path and sets the new one in one step. The destructor puts the old one back
    // even when an exception leaves the scope.
    explicit PackageFolder(std::string folder)
        : earlier_(std::exchange(Application::facts().dataPath, std::move(folder))) {}
    ~PackageFolder() { Application::facts().dataPath = earlier_; }

private:
    std::string earlier_;
};

}  // namespace

ScriptingTest::ScriptingTest() {
    RegisterScriptTypes(types());
    RegisterCoreTypes(types());
    RegisterResourceTypes(types());
    RegisterScriptingTypes(types());
    Application::facts().dataPath = tempDir();
    LuaLoader::useBundle = false;

    globalObject = SceneObject::Create(std::string(Facade::kGlobalObjectName));
    // Keeps the managers' host alive when a test loads another scene.
    Scene::KeepAcrossLoads(*globalObject);
    globalObject->AddComponent<LuaPanelManager>();
    globalObject->AddComponent<LuaTimerManager>();
    lua = AppFacade::Instance().AddManager<LuaManager>();
    AppFacade::Instance().AddManager<MobaMessageManager>();
}

void ScriptingTest::AddScript(const std::string& path, std::string_view text) {
    const PackageFolder own(tempDir());
    // `looseRoot` must be asked while `own` is in place, since only then does it lie inside the
    // temporary directory, which `WriteTempFile` paths are relative to.
    WriteTempFile(std::filesystem::relative(LuaLoader::looseRoot(), tempDir()) / path, text);
}

bool ScriptingTest::StartLua(std::string_view lobby) {
    // Set before the start, so that `Do` and `Eval` do not try again after a start that failed.
    wasStarted_ = true;
    AddScript("Lobby.lua", fmt::format("{}{}", kDefaults, lobby));
    // The test may have moved the package folder elsewhere for its assets.
    const PackageFolder own(tempDir());
    // Shared with the callback, which may still run after this function has returned. The result
    // tells only whether it has run by now.
    const auto finished = std::make_shared<bool>();
    lua->StartLua([finished] { *finished = true; });
    return *finished;
}

void ScriptingTest::Do(std::string_view text) {
    if (!wasStarted_) StartLua();
    lua->DoString(text);
}

Value ScriptingTest::Eval(std::string_view expression) {
    if (!wasStarted_) StartLua();
    // When the expression gives several results, only the first is kept.
    return FirstResult(lua->DoString(fmt::format("return {}", expression)));
}

}  // namespace vuror
