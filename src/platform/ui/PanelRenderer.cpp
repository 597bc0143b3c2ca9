/*
 * Turns a panel's widgets into one geometry buffer and a few draw calls. For each listing,
 * `BeginList`, `Add` and `EndList` run in that order, and the geometry is rebuilt only if the new
 * list differs from the built one. `AssignQueues` then numbers the batches, and `Submit` emits
 * them with the same numbers. Vertices are in the panel's space, so moving the panel with its
 * widgets needs no rebuild.
 */
#include "platform/ui/PanelRenderer.h"

#include <algorithm>

#include "platform/base/Time.h"

namespace vuror::platform {
namespace {

/// Leaves a queue free between two calls, for an effect that is to show between them.
constexpr int kQueueStep = 2;

void AppendQuad(Geometry& geometry, const UiQuad& quad, const Mat4& matrix, float alpha) {
    const PackedColor color = quad.color.WithAlpha(quad.color.a * alpha);
    const auto vertex = [&](size_t i) {
        // The corners have no z, so the matrix's third column is left out.
        return Vertex{Vec3(matrix[0] * quad.corners[i].x + matrix[1] * quad.corners[i].y + matrix[3]), quad.uvs[i],
                      color};
    };
    geometry.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
}

}  // namespace

void PanelRenderer::BeginList(const std::vector<ClipRegion>& clips) {
    listed_.clear();
    // Kept apart from the compared list: a scrolled clip region reaches `Submit` without a
    // rebuild.
    clips_.assign(clips.rbegin(), clips.rend());
}

void PanelRenderer::Add(Widget& widget, const Mat4& matrix, float alpha) {
    // An invisible widget takes no part in batching, so it cannot split a run of equal paint.
    if (alpha <= 0 || widget.quads_.empty()) return;
    listed_.push_back({widget, widget.quadsRevision_, widget.depth(), alpha, matrix});
}

void PanelRenderer::EndList() {
    if (listed_ == built_) return;
    // `order_` points into the storage that is swapped away here, so `Rebuild` has to follow at
    // once.
    built_.swap(listed_);
    Rebuild();
}

void PanelRenderer::Rebuild() {
    ++rebuildCount_;
    order_.clear();
    for (const Item& item : built_) order_.push_back({&item});
    // Stable, so widgets of equal depth keep the order in which they were added.
    std::ranges::stable_sort(order_, {}, [](const Placed& placed) { return placed.item->depth; });

    Geometry& geometry = buffer_.Edit();
    geometry.Clear();
    batches_.clear();
    for (Placed& placed : order_) {
        const Item& item = *placed.item;
        const UiPaint& paint = item.widget->paint_;
        // Only the last batch is compared. Paints A, B, A make three batches, as joining the two A
        // runs would break the depth order.
        if (batches_.empty() || batches_.back().material != paint.material ||
            batches_.back().texture != paint.texture) {
            batches_.push_back({paint.material, paint.texture, {geometry.all().count, 0}});
        }
        for (const UiQuad& quad : item.widget->quads_) AppendQuad(geometry, quad, item.matrix, item.alpha);
        IndexRange& range = batches_.back().range;
        // Stretched after each widget: a batch that starts at 12 and ends at 30 has a count of 18.
        range.count = geometry.all().count - range.first;
        placed.batch = callCount() - 1;
    }
}

int PanelRenderer::AssignQueues(int first) {
    firstQueue_ = first;
    for (const Placed& placed : order_) {
        Widget& widget = *placed.item->widget;
        // With a first queue of 3000, three batches get 3000, 3002 and 3004, and 3006 is returned
        // as the next free one.
        widget.queue_ = first + placed.batch * kQueueStep;
        widget.drawnInFrame_ = Time::frame();
    }
    return first + callCount() * kQueueStep;
}

Bounds PanelRenderer::bounds() const {
    return buffer_.bounds().Transformed(transform().localToWorld());
}

void PanelRenderer::Submit(const Camera& /*camera*/, std::vector<DrawCall>& calls) {
    int queue = firstQueue_;
    for (const Batch& batch : batches_) {
        DrawCall& call = calls.emplace_back();
        call.geometry = &buffer_;
        call.range = batch.range;
        call.material = batch.material.get();
        call.mainTexture = batch.texture.get();
        call.matrix = transform().localToWorld();
        call.clips = clips_;
        call.queue = queue;
        // Has to step as `AssignQueues` does, or the queue noted in each widget would not be the
        // one it is drawn in.
        queue += kQueueStep;
    }
}

}  // namespace vuror::platform
