#pragma once
// The names of the 32 layers, which the package supplies, and masks over them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror::platform {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kUnknown = -1;

    /// Names the layers from 0 upwards. Until then only layer 0, "Default", has a name.
    static void SetNames(std::vector<std::string> names);
    static int Find(std::string_view name);
    static std::string Name(int layer);

    /// An unknown layer gives an empty mask.
    static constexpr LayerMask Mask(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }
    static LayerMask Mask(std::string_view name) { return Mask(Find(name)); }
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace vuror::platform
