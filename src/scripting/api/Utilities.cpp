// The scripts' `Util`: small operations on objects, numbers and files.

#include "core/CoreLinks.h"
#include "platform/assets/AssetRequests.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/events/InputCamera.h"
#include "resource/AppConst.h"
#include "resource/QuarnFileUtil.h"
#include "scripting/LuaLoader.h"
#include "scripting/LuaManager.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

constexpr int kMostStackFrames = 7;

/// Scripts pass an object or any of its components alike.
Handle<SceneObject> ObjectOf(Handle<Object> objectOrComponent) {
    if (const Handle<Component> component = objectOrComponent.As<Component>()) return component->object();
    return objectOrComponent.As<SceneObject>();
}

Handle<SceneObject> Child(Handle<Object> from, std::string_view subnode) {
    const Handle<SceneObject> object = ObjectOf(from);
    return object ? object->Find(subnode) : nullptr;
}

Handle<SceneObject> Peer(Handle<Object> from, std::string_view subnode) {
    const Handle<SceneObject> object = ObjectOf(from);
    return object ? Child(object->parent(), subnode) : nullptr;
}

Handle<Component> Get(Handle<Object> from, std::string_view subnode, const TypeInfo& kind) {
    const Handle<SceneObject> child = Child(from, subnode);
    return child ? child->GetComponent(kind) : nullptr;
}

/// A new component in place of all those of its kind.
Handle<Component> Add(Handle<Object> to, const TypeInfo& kind) {
    const Handle<SceneObject> object = ObjectOf(to);
    if (!object) return nullptr;
    for (Handle<Component> old : object->GetComponents(kind)) Destroy(old);
    return object->AddComponent(kind);
}

Handle<Component> AddComponent(SceneObject& object, const std::string& assembly, const std::string& classname) {
    const TypeInfo* type = TypeRegistry::Instance().Find(assembly + "." + classname);
    if (!type) throw std::invalid_argument("there is no class " + assembly + "." + classname);
    return object.AddComponent(*type);
}

void ClearChild(Handle<Transform> parent) {
    for (int i = parent ? parent->childCount() : 0; i-- > 0;) Destroy(parent->child(i)->object());
}

void ClearMemory() {
    // The release runs at the end of the frame, so it also frees what only the collected script values held.
    ReleaseUnreferencedAssets();
    if (const Handle<LuaManager> scripts = LuaManager::Running()) scripts->LuaGC();
}

void AddClick(SceneObject& object, const ScriptFunctionRef& luafuc) {
    if (luafuc) EventListener::Of(object)->clicked.Add([luafuc](Handle<SceneObject>) { (*luafuc)(); });
}

std::string md5file(const std::string& file) {
    try {
        return Md5HexOfFile(file);
    } catch (const FileError& error) {
        throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
    }
}

/// Its callers are scripts, so the stack that it shows is theirs: that of the coroutine that calls it, when one does.
void LogDevice(std::string text) {
    text += "\r\n";
    const Handle<LuaManager> scripts = LuaManager::Running();
    ScriptState* state = scripts ? scripts->state() : nullptr;
    // The innermost frame is this function's own.
    for (const ScriptState::Frame& frame :
         state ? state->CallerFrames(1, kMostStackFrames) : std::vector<ScriptState::Frame>{}) {
        text += fmt::format("\r\n FileName={} fullname={} function={} FileLineNumber={}", frame.file, frame.owner,
                            frame.function, frame.line);
    }
    Log::Info(text);
}

/// -1 when an editor is to run from bundles that have not been packed.
int CheckRuntimeFile() {
    if (!Application::facts().isEditor || !LuaLoader::useBundle) return 0;
    return FileExists(QuarnFileUtil::BundleContentPathNew().append(AppConst::bundleFileName)) ? 0 : -1;
}

/// The binding is made at run time, so there is nothing that could be out of date.
bool CheckEnvironment() {
    return true;
}

}  // namespace

void RegisterUtilities(TypeRegistry& types) {
    CoreLinks::Instance().checkEnvironment = &CheckEnvironment;
    types.Extend<Util>()
        .StaticMethod("Random", [](int min, int max) { return Random::Game().Range(min, max); })
        .StaticMethod("Random", [](float min, float max) { return Random::Game().Range(min, max); })
        .StaticMethod("Uid", [](const std::string& uid) { return uid.substr(uid.rfind('_') + 1); })
        .StaticMethod("GetTime", [] { return ToInt64(Time::clock().unixNow() * 1000); })
        .StaticMethod("Child", &Child)
        .StaticMethod("Peer", &Peer)
        .StaticMethod("Get", &Get)
        .StaticMethod("Add", &Add)
        .StaticMethod("AddComponent", &AddComponent)
        .StaticMethod("ClearChild", &ClearChild)
        .StaticMethod("ClearMemory", &ClearMemory)
        .StaticMethod("AddClick", &AddClick)
        .StaticMethod("md5", &Md5Hex)
        .StaticMethod("md5file", &md5file)
        .StaticMethod("IsMousePosOnUI", [](const Value& /*mousePos*/) { return !!InputCamera::selectedObject(); })
        .StaticMethod("GetGameObjectPath", [](const SceneObject& object) { return "/" + object.path(); })
        .StaticMethod("LogDevice", &LogDevice)
        .StaticMethod("CheckEnvironment", &CheckEnvironment)
        .StaticMethod("CheckRuntimeFile", &CheckRuntimeFile);
}

}  // namespace vuror
