// `LuaHelper`: the managers, and two ways to give memory back.

#include "platform/base/TypeRegistry.h"
#include "resource/ResourceManager.h"
#include "scripting/LuaHelper.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

// Each pair holds the name scripts call and the name the manager is looked up under; they can
// differ, as "GetResManager" asks for "ResourceManager".
constexpr std::pair<const char*, const char*> kManagerGetters[] = {
    {"GetPanelManager", "PanelManager"}, {"GetResManager", "ResourceManager"},    {"GetAudioManager", "AudioManager"},
    {"GetLuaManager", "LuaManager"},     {"GetVersionManager", "VersionManager"},
};

// Does nothing when there is no panel manager, when it has no record for `name`, or when the
// record's `IsUnLoad()` is false.
void UnloadObject(std::string_view name) {
    const Handle<LuaPanelManager> panels = LuaPanelManager::Instance();
    const std::shared_ptr<AtlasDownloadInfo> record = panels ? panels->GetAtlas(name) : nullptr;
    if (record && record->IsUnLoad()) record->Unload();
}

// Without a resource manager nothing is unloaded and `func` is dropped uncalled, so a script must
// not count on it running.
void ClearMemory(Callback func) {
    if (AppFacade::Instance().GetManager<ResourceManager>()) ResourceManager::UnLoadAll(false, std::move(func));
}

}  // namespace

void RegisterManagerHelpers(TypeRegistry& types) {
    ClassBuilder<LuaHelper> helper = types.Extend<LuaHelper>();
    for (const auto& getter : kManagerGetters) {
        // Only the name is captured; the manager itself is looked up at each call.
        helper.StaticMethod(getter.first,
                            [name = getter.second] { return Value(AppFacade::Instance().GetManager(name)); });
    }
    helper.StaticMethod("UnloadObject", &UnloadObject).StaticMethod("ClearMemory", &ClearMemory);
}

}  // namespace vuror
