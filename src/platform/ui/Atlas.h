#pragma once
// Named sprites on one texture. It is the component of a template of its own, which the sprites that use it keep
// loaded.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/ui/PictureSheet.h"

namespace vuror::platform {

struct AtlasSprite {
    /// x, y, width and height in pixels from the top left of the image.
    Vec4 rect;
    /// The left, top, right and bottom margins that slicing does not stretch.
    Vec4 border;
};

class Atlas : public PictureSheet {
public:
    OrderedMap<std::string, AtlasSprite> sprites;

    /// While it is set, sprites draw with it in place of this one.
    Handle<Atlas> replacement() const { return replacement_.handle(); }
    void SetReplacement(Handle<Atlas> replacement) { replacement_ = replacement; }
    /// The end of the chain of replacements.
    const Atlas& effective() const { return FollowReplacements(*this); }

private:
    AssetRef<Atlas> replacement_;
};

}  // namespace vuror::platform
