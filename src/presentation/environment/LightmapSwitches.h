#pragma once
// Smaller lightmap helpers of scenes: the menu scene's switch between dusk, night and day, one renderer's lightmap
// entry, a light marked as baked, and a delayed static batching.

#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class MainmenuLightmapSwitcher : public Behaviour {
public:
    void ChangeToDusk() { Switch(objDusk, duskData); }
    void ChangeToNight() { Switch(objNight, nightData); }
    void ChangeToDay() { Switch(objDay, dayData); }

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
    void OnFirstFrame() override;
    /// Shows that one of the three objects and replaces the whole lightmap list.
    void Switch(Handle<SceneObject> shown, const std::vector<Lightmap>& lightmaps);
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
