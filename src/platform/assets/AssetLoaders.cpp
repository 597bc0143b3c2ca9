/*
 * Holds the process-wide tables of loaders, by file extension, and of scene bakers, which
 * registration fills and loading consults.
 */
#include "platform/assets/AssetLoaders.h"

#include <algorithm>

namespace vuror::platform {
namespace {

struct Registry {
    OrderedMap<std::string, AssetLoaders::Loader> loaders;
    std::vector<SceneBaker> sceneBakers;
};

Registry& TheRegistry() {
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static Registry registry;
    return registry;
}

}  // namespace

void AssetLoaders::Add(std::string extension, Loader loader) {
    TheRegistry().loaders.Set(std::move(extension), std::move(loader));
}

const AssetLoaders::Loader* AssetLoaders::Find(std::string_view extension) {
    return TheRegistry().loaders.Find(extension);
}

void AssetLoaders::AddSceneBaker(SceneBaker baker) {
    std::vector<SceneBaker>& bakers = TheRegistry().sceneBakers;
    // Must run before the move below, which would empty the extension being compared. A replaced
    // baker goes to the end of the list.
    std::erase_if(bakers, [&](const SceneBaker& other) { return other.extension == baker.extension; });
    bakers.push_back(std::move(baker));
}

const std::vector<SceneBaker>& AssetLoaders::sceneBakers() {
    return TheRegistry().sceneBakers;
}

}  // namespace vuror::platform
