#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/render/DrawCall.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Camera;

/// The base of every component that cameras draw. Each camera that has the object's layer in its mask tests `bounds`
/// against its view, raises `beforeDraw`, and takes the `Submit`ted calls, which it sorts by queue, sorting order and
/// distance, and otherwise leaves in order. None of this happens on the null device.
///
/// To draw triangles built on the CPU, own a `GeometryBuffer`, `Edit` it when something changed, and submit ranges of
/// it. A subclass that overrides the enable or disable hook calls this class's too.
class Renderer : public Component {
public:
    /// The materials as the template gave them, one for each sub-mesh. Setting them drops the renderer's own copies.
    AssetRef<Material> sharedMaterial() const;
    void SetSharedMaterial(AssetRef<Material> material);
    std::vector<AssetRef<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<AssetRef<Material>> materials);

    /// The renderer's own copies, made on first read and drawn from then on. Null where there is nothing to copy.
    AssetRef<Material> material() { return OwnMaterial(0); }
    std::vector<AssetRef<Material>> materials();
    /// These take the given materials as its own, without copying them.
    void SetMaterial(AssetRef<Material> material);
    void SetMaterials(std::vector<AssetRef<Material>> materials);

    /// Within one queue, lower is drawn first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Only solid materials cast shadows, and only lit ones show them.
    bool castsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool casts) { castsShadows_ = casts; }
    bool receivesShadows() const { return receivesShadows_; }
    void SetReceivesShadows(bool receives) { receivesShadows_ = receives; }

    /// An entry of `RenderSettings::lightmaps`; any other index means none.
    int lightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(int index) { lightmapIndex_ = index; }
    Vec4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(Vec4 scaleOffset) { lightmapScaleOffset_ = scaleOffset; }

    /// A box in the world round all that it would draw. It is asked every frame, so it should be cheap.
    virtual Bounds bounds() const = 0;
    /// Whether a camera drew it, or its shadow, in this frame or the last.
    bool isVisible() const;
    /// Raised for each camera that is about to draw it. A handler may change or destroy anything.
    Event<Camera&> beforeDraw;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Appends its calls; those without geometry, material or triangles are dropped. It may rebuild its geometry for
    /// this camera, but must not destroy anything.
    virtual void Submit(const Camera& camera, std::vector<DrawCall>& calls) = 0;
    /// Stands in for a first material that was never given.
    virtual AssetRef<Material> defaultMaterial() const { return nullptr; }
    /// What to draw a sub-mesh with: the own copy, else the shared material; beyond the last, the last.
    const Material* DrawnMaterial(size_t index = 0) const;
    /// One call for each sub-mesh, otherwise like `pattern`.
    void SubmitSubMeshes(const GeometryBuffer& buffer, DrawCall pattern, std::vector<DrawCall>& calls) const;

private:
    friend class CameraPass;
    friend class RenderLists;

    struct MaterialSlot {
        AssetRef<Material> shared;
        AssetRef<Material> own;
    };

    MaterialSlot& FirstSlot();
    AssetRef<Material> OwnMaterial(size_t index);

    std::vector<MaterialSlot> slots_;
    Vec4 lightmapScaleOffset_{1, 1, 0, 0};
    int lightmapIndex_ = -1;
    int sortingOrder_ = 0;
    std::optional<int> lastDrawnFrame_;
    size_t listIndex_ = 0;
    bool castsShadows_ = true;
    bool receivesShadows_ = true;
};

}  // namespace vuror::platform
