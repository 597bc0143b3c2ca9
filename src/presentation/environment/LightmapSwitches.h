#pragma once
// Smaller lightmap helpers of scenes: the menu scene's switch between dusk, night and day, one renderer's lightmap
// entry, a light marked as baked, and a delayed static batching.

#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class MainmenuLightmapSwitcher : public Behaviour {
public:
    void ChangeToDusk() { Switch(Slot::Dusk, duskData); }
    void ChangeToNight() { Switch(Slot::Night, nightData); }
    void ChangeToDay() { Switch(Slot::Day, dayData); }

    std::vector<AssetRef<Texture>> duskLMs;
    std::vector<AssetRef<Texture>> nightLMs;
    std::vector<AssetRef<Texture>> dayLMs;
    std::vector<Lightmap> duskData;
    std::vector<Lightmap> nightData;
    std::vector<Lightmap> dayData;
    Handle<SceneObject> objDusk;
    Handle<SceneObject> objNight;
    Handle<SceneObject> objDay;

private:
    enum class Slot { Dusk, Night, Day };

    void OnFirstFrame() override;
    /// Shows the object of that slot, then hides those of the other two in slot order, so that an object set in two
    /// slots ends hidden; then replaces the whole lightmap list.
    void Switch(Slot shown, const std::vector<Lightmap>& lightmaps);
};

class SetLightmapIndex : public Behaviour {
public:
    /// A negative index is only stored.
    void ResetRenderLightMapIndex(int index);

    int lightmapIndex = 0;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
};

class AlreadyLightmap : public Behaviour {
private:
    void OnFirstFrame() override;
};

class StaticBatching : public Behaviour {
public:
    /// Nothing starts it.
    Routine doStaticBatching();
};

}  // namespace vuror
