#pragma once
// Points a UI template's atlases and bitmap fonts at the resources of the same names, and fills its empty texture
// widgets, whenever it is enabled. Its lists are stored with the template; what is already set stays.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Atlas.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/TextureWidget.h"

namespace vuror {

class BundleAtlasLoader final : public Behaviour {
public:
    // For authoring tools.
    static void ReplaceAtlasInChildren(const Transform& tf, Handle<Atlas> atlas, Handle<Atlas> replaceAtlas);
    static void ReplaceFontAtlasInChildren(const Transform& tf, Handle<BitmapFont> atlas,
                                           Handle<BitmapFont> replaceAtlas);
    /// Takes the textures from the listed widgets.
    void ReplaceUITextures();
    /// Fills the lists from a tree: atlases and fonts once for each name, textures once for each widget.
    void CollectAtlasInChildren(const Transform& tf);
    /// Whether an element has that object name.
    template <class T>
    static bool Contains(const std::vector<Handle<T>>& list, std::string_view name) {
        return std::ranges::any_of(list, [name](Handle<T> element) { return element && element->name() == name; });
    }

    bool autoLoad = true;
    std::vector<Handle<Atlas>> allAtlas;
    std::vector<Handle<BitmapFont>> allFonts;
    /// The resource id for each of `allUITextures`.
    std::vector<std::string> allTextureName;
    std::vector<Handle<TextureWidget>> allUITextures;

private:
    void OnEnabled() override;
};

}  // namespace vuror
