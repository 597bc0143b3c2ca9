#pragma once
// The triangles and draw calls of the panel on its object, which adds it. For the UI package only.

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace vuror::platform {

class PanelRenderer final : public Renderer {
public:
    /// Starts this frame's list of widgets.
    void BeginList(const std::vector<ClipRegion>& clips);
    /// `matrix` leads to the panel's space.
    void Add(Widget& widget, const Mat4& matrix, float alpha);
    /// Builds the geometry anew if the list differs from the last one.
    void EndList();
    /// Numbers its calls from `first` and gives the next free queue.
    int AssignQueues(int first);

    int callCount() const { return static_cast<int>(batches_.size()); }
    int rebuildCount() const { return rebuildCount_; }
    Bounds bounds() const override;

private:
    struct Item {
        Handle<Widget> widget;
        uint32_t revision;
        int depth;
        float alpha;
        Mat4 matrix;

        bool operator==(const Item&) const = default;
    };
    struct Batch {
        Handle<Material> material;
        Handle<Texture> texture;
        IndexRange range;
    };
    struct Placed {
        const Item* item;
        int batch = 0;
    };

    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    void Rebuild();

    std::vector<Item> listed_;
    std::vector<Item> built_;
    /// `built_` in the order of drawing.
    std::vector<Placed> order_;
    std::vector<Batch> batches_;
    std::vector<ClipRegion> clips_;
    GeometryBuffer buffer_;
    int firstQueue_ = 0;
    int rebuildCount_ = 0;
};

}  // namespace vuror::platform
