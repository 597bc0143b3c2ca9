#pragma once
// A font of ready-made pictures. It is the component of a template of its own, which the labels that use it keep
// loaded.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/ui/PictureSheet.h"

namespace vuror::platform {

class Font;

struct BitmapGlyph {
    /// x, y, width and height in pixels from the top left of the image.
    Vec4 rect;
    /// From the pen, at the top of the line, to the picture's top left; y goes down.
    Vec2 offset;
    /// How far the pen moves on; 0 means the picture's width.
    float advance = 0;
};

class BitmapFont : public PictureSheet {
public:
    /// The height of a line in the image. A label scales it to its font size.
    float lineHeight = 32;
    /// By character.
    OrderedMap<std::string, BitmapGlyph> glyphs;
    /// When set, the glyphs come from this font instead of from pictures.
    AssetRef<Font> dynamicFont;

    bool isDynamic() const { return static_cast<bool>(dynamicFont); }

    /// While it is set, labels draw with it in place of this one.
    Handle<BitmapFont> replacement() const { return replacement_.handle(); }
    void SetReplacement(Handle<BitmapFont> replacement) { replacement_ = replacement; }
    /// The end of the chain of replacements.
    const BitmapFont& effective() const { return FollowReplacements(*this); }

private:
    AssetRef<BitmapFont> replacement_;
};

}  // namespace vuror::platform
