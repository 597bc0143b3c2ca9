/*
 * Translates between layer names and layer numbers, a number being the name's position in one
 * global list. `SetNames` replaces that list as a whole, so numbers found earlier may then mean
 * other layers.
 */
#include "platform/scene/Layers.h"

#include <algorithm>

#include "platform/base/Global.h"

namespace vuror::platform {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

void Layers::SetNames(std::vector<std::string> names) {
    // Names beyond `kCount` are dropped; a shorter list is not padded.
    names.resize(std::min<size_t>(names.size(), kCount));
    Global<LayerNames>().names = std::move(names);
}

int Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Global<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // An empty name is unknown even if the list has a layer without a name.
    return name.empty() || found == names.end() ? kUnknown : static_cast<int>(found - names.begin());
}

std::string Layers::Name(int layer) {
    const std::vector<std::string>& names = Global<LayerNames>().names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= Mask(name);
    return mask;
}

}  // namespace vuror::platform
