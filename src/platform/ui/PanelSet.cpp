#include "platform/ui/PanelSet.h"

#include <algorithm>
#include <array>

#include "platform/scene/FrameLoop.h"
#include "platform/ui/PanelRenderer.h"

namespace vuror::platform {
namespace {

constexpr int kBandSize = 1000;
constexpr int kBandCount = 10;

}  // namespace

PanelSet::PanelSet() {
    FrameLoop::AddStep(Stage::UiLayout, {this, &PanelSet::Update});
}

void PanelSet::Update() {
    needsSecondPass_ = false;
    VisitTrees();
    // A font that wiped its texture in mid-pass has left the labels before that point with stale glyphs.
    if (needsSecondPass_) VisitTrees();
    AssignQueues();
}

void PanelSet::VisitTrees() {
    visited_.clear();
    clips_.clear();
    for (const Handle<Panel>& panel : panels_) {
        if (panel->renderer_) panel->renderer_->BeginList(clips_);
    }
    for (const Handle<Panel>& panel : panels_) {
        const Handle<SceneObject> parent = panel->object().parent();
        if (!parent || !parent->GetComponentInParent<Panel>()) VisitPanel(*panel, {});
    }
    // This also empties the panels that were not reached, because one above them is disabled.
    for (const Handle<Panel>& panel : panels_) {
        if (panel->renderer_) panel->renderer_->EndList();
    }
}

void PanelSet::VisitPanel(Panel& panel, Context context) {
    if (!panel.isActiveAndEnabled() || !panel.renderer_) return;
    if (panel.queueMode == Panel::QueueMode::StartAt) context.startingQueue = panel.startingQueue;
    visited_.push_back({panel, context.startingQueue});

    if (panel.clips()) clips_.emplace_back(panel.transform().worldToLocal(), panel.localRect(), panel.softness());
    context.renderer = panel.renderer_.get();
    context.renderer->BeginList(clips_);
    context.matrix = Mat4{1};
    context.alpha *= panel.alpha();
    VisitContent(panel.transform(), context);
    if (panel.clips()) clips_.pop_back();
}

void PanelSet::VisitContent(const Transform& node, Context context) {
    Widget* widget = node.object().GetComponent<Widget>().get();
    if (widget && widget->isActiveAndEnabled()) {
        if (!widget->Refresh()) needsSecondPass_ = true;
        context.alpha *= widget->alpha();
        context.renderer->Add(*widget, context.matrix, context.alpha);
    }

    const Mat4 matrix = context.matrix;
    for (int i = 0; i < node.childCount(); ++i) {
        const Transform& child = *node.child(i);
        if (!child.object().activeSelf()) continue;
        if (const Handle<Panel> panel = child.object().GetComponent<Panel>()) {
            VisitPanel(*panel, context);
            continue;
        }
        // From local poses alone, so that moving or scrolling the panel leaves the result exactly as it was.
        context.matrix = matrix * ComposeMatrix(child.localPosition(), child.localRotation(), child.localScale());
        VisitContent(child, context);
    }
}

/// Panels that start in the same thousand queue up one after the other, so depth still decides among them.
void PanelSet::AssignQueues() {
    std::ranges::stable_sort(visited_, {}, [](const Visited& visited) { return visited.panel->depth(); });
    std::array<int, kBandCount> nextInBand{};
    const auto bandOf = [&](int queue) -> int& { return nextInBand[Clamp(queue / kBandSize, 0, kBandCount - 1)]; };

    int highest = Panel::kDefaultQueue;
    for (const Visited& visited : visited_) {
        const int start = Clamp(visited.startingQueue.value_or(highest), 0, kBandSize * kBandCount);
        int& next = bandOf(start);
        next = visited.panel->renderer_->AssignQueues(std::max(start, next));
        highest = std::max(highest, next);
    }
}

}  // namespace vuror::platform
