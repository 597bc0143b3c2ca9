#pragma once
// The enabled panels of the process. Before each frame is drawn it hands every widget to its panel and orders the
// panels' draw calls. For the UI package only.

#include <vector>

#include "platform/render/DrawCall.h"
#include "platform/ui/Panel.h"

namespace vuror::platform {

class PanelSet : public Tracked {
public:
    PanelSet();

    void Add(Panel& panel) { panels_.emplace_back(panel); }
    void Remove(Panel& panel) { std::erase(panels_, Handle<Panel>(panel)); }

private:
    struct Visited {
        Handle<Panel> panel;
        /// From its own `StartAt` mode or that of a panel above it.
        std::optional<int> startingQueue;
    };
    /// What a node takes over from the nodes above it.
    struct Context {
        PanelRenderer* renderer = nullptr;
        Mat4 matrix{1};
        float alpha = 1;
        std::optional<int> startingQueue;
    };

    void Update();
    void VisitTrees();
    void VisitPanel(Panel& panel, Context context);
    void VisitContent(const Transform& node, Context context);
    void AssignQueues();

    std::vector<Handle<Panel>> panels_;
    std::vector<Visited> visited_;
    /// Outermost first.
    std::vector<ClipRegion> clips_;
    bool needsSecondPass_ = false;
};

}  // namespace vuror::platform
