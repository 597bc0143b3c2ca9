#pragma once
// Scene environment presets: JSON text assets that dress a loaded scene. Each preset is parsed on its first use and
// kept for the process; a preset that fails to parse applies nothing and is not kept, so the next use tries again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/facade/Manager.h"
#include "presentation/environment/EnvironmentElements.h"

namespace vuror {

class EnvironmentParam {
public:
    /// False, with nothing kept, when the text or one of its elements is not what it should be.
    bool InitParam(std::string_view configContent);
    void ApplyEnviromentParams(Handle<SceneObject> objScene);

    std::vector<std::unique_ptr<EnvironmentElementParam>> environmentElements;
};

/// Used through its static operations only.
class EnvironmentManager : public Manager {
public:
    static void ChangeEnvironment(const std::string& configName, Handle<SceneObject> objScene);
    /// Nothing when the text asset does not load.
    static std::optional<std::string> GetConfigContent(std::string_view configName);
    /// The parsed presets by resource id, for the process.
    static OrderedMap<std::string, std::shared_ptr<EnvironmentParam>>& dictEnvironmentParam();
};

}  // namespace vuror
