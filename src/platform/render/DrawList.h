#pragma once

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {

/// The calls of one view, from their gathering to the device. Its owner reuses it, so that a frame allocates nothing.
class DrawList {
public:
    /// Whether the call has all that it takes to draw something.
    static bool IsDrawable(const DrawCall& call);
    static int QueueOf(const DrawCall& call);

    /// Drops a call that is not drawable.
    void Add(const DrawCall& call, int sortingOrder = 0, float distance = 0, const DrawLights& lights = {});
    /// Begins the view, sorts the calls, draws them and forgets them.
    void Flush(GraphicsDevice& device, const ViewSetup& view, DrawStatistics& statistics);

private:
    struct Item {
        DrawCall call;
        DrawLights lights;
        int queue;
        int sortingOrder;
        /// Negated in the queues that are drawn from far to near.
        float distance;
        size_t group;
    };
    /// The pieces of a static batch that go into one item.
    struct Group {
        size_t item;
        std::vector<IndexRange> ranges;
    };

    bool MergeIntoGroup(const Item& piece);
    void Draw(GraphicsDevice& device, Item& item, bool firstPassOnly, DrawStatistics& statistics);

    std::vector<Item> items_;
    std::vector<Item*> order_;
    std::vector<Group> groups_;
    size_t groupCount_ = 0;
};

}  // namespace vuror::platform
