/*
 * Gathers one view's draw calls, settles each one's queue and sort key on arrival, and folds like
 * pieces of static batches into a single item. Flush then sorts pointers to the items, begins the
 * view, draws them and empties the list, while the vectors keep their capacity. Groups name their
 * item by index because the item vector may move as it grows; pointers are taken only in Flush,
 * when nothing more is added. Whatever a call points to must stay alive until then.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace vuror::platform {

bool DrawList::IsDrawable(const DrawCall& call) {
    if (!call.geometry || !call.material || !call.material->shader()) return false;
    const IndexRange range = call.range.value_or(call.geometry->geometry().all());
    return range.count > 0 && call.geometry->geometry().Holds(range);
}

int DrawList::QueueOf(const DrawCall& call) {
    if (call.queue) return *call.queue;
    const int queue = call.material->renderQueue();
    // A fading material left in a solid queue is moved to the transparent one, so that it is
    // sorted from far to near. A queue set on the call itself wins over this.
    return queue <= DrawQueue::kLastSolid && call.material->isFading() ? DrawQueue::kTransparent : queue;
}

void DrawList::Add(const DrawCall& call, int sortingOrder, float distance, const DrawLights& lights) {
    if (!IsDrawable(call)) return;
    const int queue = QueueOf(call);
    const bool isSolid = queue <= DrawQueue::kLastSolid;
    // A NaN compares as neither less nor greater, which would break the strict ordering that
    // std::sort relies on.
    if (std::isnan(distance)) distance = 0;
    // The sort is ascending, so distances 5 and 9 come out as 5, 9 in a solid queue, and as -9,
    // -5, the far one first, in the others.
    Item item{call, lights, queue, sortingOrder, isSolid ? distance : -distance, groupCount_};
    item.call.range = call.range.value_or(call.geometry->geometry().all());
    item.call.mergeable = call.mergeable && isSolid;

    if (item.call.mergeable) {
        if (MergeIntoGroup(item)) return;
        // Slots past the count are left from earlier flushes and are reused for the memory of
        // their ranges.
        Group& group = groupCount_ < groups_.size() ? groups_[groupCount_] : groups_.emplace_back();
        ++groupCount_;
        group.item = items_.size();
        group.ranges.assign(1, *item.call.range);
    }
    items_.push_back(item);
}

bool DrawList::MergeIntoGroup(const Item& piece) {
    const auto likeness = [](const Item& item) {
        return std::tie(item.call.geometry, item.call.material, item.call.lightmap, item.sortingOrder, item.lights);
    };
    for (Group& group : std::span(groups_).first(groupCount_)) {
        Item& merged = items_[group.item];
        if (likeness(merged) != likeness(piece)) continue;

        // Only solid calls are merged, so the distance is not negated and the smaller one belongs
        // to the nearest piece.
        merged.distance = std::min(merged.distance, piece.distance);
        IndexRange& last = group.ranges.back();
        // A piece that starts where the last range ends extends it: 0…5 followed by first 6, count
        // 3 becomes one range of 9 indices.
        if (last.first + last.count == piece.call.range->first) {
            last.count += piece.call.range->count;
        } else {
            group.ranges.push_back(*piece.call.range);
        }
        return true;
    }
    return false;
}

void DrawList::Flush(GraphicsDevice& device, const ViewSetup& view, DrawStatistics& statistics) {
    order_.clear();
    for (Item& item : items_) order_.push_back(&item);
    // The address breaks ties in the order of submission, without the buffer that a stable sort allocates.
    std::sort(order_.begin(), order_.end(), [](const Item* a, const Item* b) {
        return std::tie(a->queue, a->sortingOrder, a->distance, a) <
               std::tie(b->queue, b->sortingOrder, b->distance, b);
    });

    device.BeginView(view);
    for (Item* item : order_) Draw(device, *item, view.target->kind() == TargetKind::ShadowMap, statistics);
    items_.clear();
    groupCount_ = 0;
}

void DrawList::Draw(GraphicsDevice& device, Item& item, bool firstPassOnly, DrawStatistics& statistics) {
    DrawCall& call = item.call;
    // The span is set only now because a growing group could have moved its ranges while calls
    // were still being added.
    call.mergedRanges = call.mergeable ? groups_[item.group].ranges : std::span<const IndexRange>(&*call.range, 1);
    const Shader& shader = *call.material->shader();
    const std::vector<ShaderPass>& passes = shader.source().passes;
    for (size_t pass = 0; pass < (firstPassOnly ? 1 : passes.size()); ++pass) {
        if (!passes[pass].onlyIf.empty() && !(call.material->GetFloat(passes[pass].onlyIf) > 0)) continue;
        device.Draw(call, shader, pass, item.lights);
        ++statistics.drawCalls;
        for (const IndexRange& range : call.mergedRanges) statistics.triangles += static_cast<int>(range.count / 3);
    }
}

}  // namespace vuror::platform
