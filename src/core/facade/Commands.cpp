#include "core/facade/Commands.h"

#include <string_view>

#include "core/CoreLinks.h"
#include "core/facade/AppFacade.h"
#include "core/log/ClientLogger.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

constexpr std::string_view kAppInitManager = "AppInitManager";

// Each manager's creation hook may use the ones before it.
constexpr std::string_view kStartOrder[] = {
    "ResourceManager", "VersionManager", "WebManager",    "LuaManager",      "MobaMessageManager", "ServerTime",
    "PanelManager",    "TimerManager",   "ThreadManager", "DownloadManager", "AudioManager",       kAppInitManager,
};

constexpr std::string_view kStopOrder[] = {
    "ResourceManager", "VersionManager", "WebManager",   "LuaManager",    "MobaMessageManager", "ServerTime",
    "PanelManager",    "AudioManager",   "TimerManager", "ThreadManager", "DownloadManager",
};

bool IsEnvironmentReady() {
    const auto& check = CoreLinks::Instance().checkEnvironment;
    return !check || check();
}

}  // namespace

void StartUpCommand::Execute(const IMessage&) {
    if (!IsEnvironmentReady()) return;
    AppFacade& facade = AppFacade::Instance();
    // Were "Stop" in this same frame, the old bus manager's late end would wipe the new managers' listeners.
    facade.DestroyRemovedManagers();
    CoreLinks::Instance().initViews();
    for (std::string_view name : kStartOrder) {
        if (const TypeInfo* type = TypeRegistry::Instance().Find(name)) {
            facade.AddManager(*type);
        } else {
            ClientLogger::Warn("This program has no manager {}", name);
        }
    }
}

void StopCommand::Execute(const IMessage&) {
    if (!IsEnvironmentReady()) return;
    AppFacade& facade = AppFacade::Instance();
    // Its shutdown calls the scripts, which it reaches through the registered script host.
    facade.RemoveManager(kAppInitManager);
    facade.DestroyRemovedManagers();
    for (std::string_view name : kStopOrder) facade.RemoveManager(name);
}

}  // namespace vuror
