#pragma once
// What atlases and bitmap fonts share: a material whose main texture holds many small pictures.

#include "platform/base/Asset.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace vuror::platform {

class Material;
class Texture;

class PictureSheet : public Component {
public:
    /// The one that was set, or else a plain one made for the texture; null with neither.
    AssetRef<Material> material() const;
    void SetMaterial(AssetRef<Material> material) { material_ = std::move(material); }
    /// The one that was set, or else the material's main texture.
    AssetRef<Texture> texture() const;
    void SetTexture(AssetRef<Texture> texture) { texture_ = std::move(texture); }

    /// The texture coordinates of (x, y, width, height) in pixels from the top left.
    Rect UvOf(Vec4 pixels) const;

protected:
    /// A chain that runs in a circle is cut off.
    template <class Sheet>
    static const Sheet& FollowReplacements(const Sheet& first) {
        constexpr int kLongestChain = 8;
        const Sheet* sheet = &first;
        for (int i = 0; i < kLongestChain && sheet->replacement(); ++i) sheet = sheet->replacement().get();
        return *sheet;
    }

private:
    mutable AssetRef<Material> material_;
    AssetRef<Texture> texture_;
};

}  // namespace vuror::platform
