/*
 * Keeps the open views as a stack, topmost last, and derives depth, visibility and notifications
 * from it. Loading puts a view in one list; opening stacks its panels above those of its layer and
 * pushes it onto a second; closing takes it off and may bring back what it covered. A third list
 * carries views over a scene change until they are reopened. Walks that run view steps go over
 * reversed copies, as a step may change the lists, and the hiding and restoring walks look at the
 * current state again before acting on a view.
 */
#include "app/view/ViewManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/view/CViewHelper.h"
#include "platform/base/Json.h"
#include "platform/ui/Panel.h"

namespace vuror {
namespace {

constexpr int kDepthsPerLayer = 100;
constexpr int kDepthStep = 3;
/// Views that go on opening each other as they close must not hang a restart.
constexpr int kMostClosingPasses = 4;

using Views = std::vector<ViewRef>;

struct ViewLists {
    Views allViewList;
    /// Bottom to top, covered views included.
    Views openViewList;
    // Views to reopen after a scene change, bottom to top; they open again in this order.
    Views lastSceneViewTypeList;
};

ViewLists& Lists() {
    return Global<ViewLists>();
}

/// A copy, because the views' steps may open and close others during the walk.
Views Reversed(const Views& views) {
    return {views.rbegin(), views.rend()};
}

Views OpenFromTheTop() {
    return Reversed(Lists().openViewList);
}

bool IsOpen(const ViewRef& view) {
    return std::ranges::count(Lists().openViewList, view) > 0;
}

// A view under an inactive parent is out of sight even when its own active flag is set.
bool IsInSight(const ViewRef& view) {
    return view->gameObject() && view->gameObject()->activeInHierarchy();
}

// Inactive panels count too, so that covered views keep their place in the depths.
std::vector<Handle<Panel>> PanelsOf(const IView& view) {
    if (!view.gameObject()) return {};
    return view.gameObject()->GetComponentsInChildren<Panel>(Search::IncludeInactive);
}

/// Moves the layer's open panels down to its base, so that depths do not creep upwards, and gives the highest.
int RebaseLayer(ViewLayer layer) {
    const int base = static_cast<int>(layer) * kDepthsPerLayer;
    std::vector<Handle<Panel>> panels;
    for (const ViewRef& view : Lists().openViewList) {
        if (view->winCfg().layerType == layer) std::ranges::copy(PanelsOf(*view), back_inserter(panels));
    }

    int high = base;
    // Without panels this stays at 1000 and the result is the base: even in the highest layer, 600
    // - 1000 + 600 is below 600.
    int low = 1000;
    for (Handle<Panel> panel : panels) {
        high = std::max(high, panel->depth());
        low = std::min(low, panel->depth());
    }
    // One shift for all panels keeps their distances. In layer 3, depths 306, 309 and 312 become
    // 300, 303 and 306, and 306 is returned.
    for (Handle<Panel> panel : panels) panel->SetDepth(panel->depth() + base - low);
    return std::max(high - low + base, base);
}

/// Panels that shared a depth go on sharing one.
void StackPanels(const IView& view) {
    // One step too low, because the first panel always adds a step: with 306 as the layer's
    // highest depth this is 304, and the first panel lands on 307.
    int depth = RebaseLayer(view.winCfg().layerType) + 1 - kDepthStep;
    std::vector<Handle<Panel>> panels = PanelsOf(view);
    std::ranges::stable_sort(panels, {}, [](Handle<Panel> panel) { return panel->depth(); });

    std::optional<int> last;
    for (Handle<Panel> panel : panels) {
        // Compares the depths from before this loop, since `last` takes each one before it is
        // overwritten. From 304, old depths 0, 0 and 1 become 307, 307 and 310.
        if (std::exchange(last, panel->depth()) != panel->depth()) depth += kDepthStep;
        panel->SetDepth(depth);
    }
}

void Place(const IView& view) {
    const WindowCfg& cfg = view.winCfg();
    if (cfg.layerType != ViewLayer::NoneLayer) StackPanels(view);
    const Handle<Panel> rootPanel = view.gameObject()->GetComponent<Panel>();
    if (cfg.queueType != ViewRenderQueue::None && rootPanel) {
        rootPanel->queueMode = Panel::QueueMode::StartAt;
        rootPanel->startingQueue = static_cast<int>(cfg.queueType) + 1;
    }
    view.transform()->SetLocalPosition({0, 0, -static_cast<float>(cfg.zType)});
}

void HideBelow(const ViewRef& fullScreen) {
    for (const ViewRef& view : OpenFromTheTop()) {
        // The list is a copy, so a view closed by an earlier view's step can still turn up here.
        if (view == fullScreen || view->winCfg().IsStatic || !IsOpen(view)) continue;
        if (view->gameObject()) view->gameObject()->SetActive(false);
        view->CancelUpdateHandlerWrapper();
    }
}

void RestoreDownToAFullScreenView() {
    Views restored;
    for (const ViewRef& view : OpenFromTheTop()) {
        const WindowCfg& cfg = view->winCfg();
        // A covered full-screen view comes back whatever its `showWhenBack` says, and the walk
        // ends with it, as it hides what lies further down.
        const bool comesBack = cfg.IsFullUI || (!cfg.IsStatic && cfg.showWhenBack);
        if (comesBack && view->gameObject() && !view->gameObject()->activeSelf()) {
            view->gameObject()->SetActive(true);
            restored.push_back(view);
        }
        if (cfg.IsFullUI) break;
    }
    // Handlers start once all these views are active, from the bottom up. Sight is tested twice
    // because registering may itself close or cover the view.
    for (const ViewRef& view : Reversed(restored)) {
        if (IsInSight(view)) view->RegisterUpdateHandlerWrapper();
        if (IsInSight(view)) view->Update();
    }
}

/// Also forgets the views whose objects were destroyed from outside.
void ForceCloseLoaded(bool staticOnesToo) {
    for (const ViewRef& view : Reversed(Lists().allViewList)) {
        if (staticOnesToo || !view->winCfg().IsStatic) view->ForceCloseView();
    }
    for (Views* list : {&Lists().allViewList, &Lists().openViewList}) {
        std::erase_if(*list, [](const ViewRef& view) { return !view->gameObject(); });
    }
}

}  // namespace

void ViewManager::Add(const ViewRef& view) {
    if (std::ranges::count(Lists().allViewList, view) == 0) Lists().allViewList.push_back(view);
}

void ViewManager::Remove(const ViewRef& view) {
    std::erase(Lists().allViewList, view);
}

void ViewManager::Register(const ViewRef& view) {
    if (view->winCfg().IsFullUI) {
        HideBelow(view);
    } else if (view->winCfg().IsPop) {
        for (const ViewRef& below : OpenFromTheTop()) below->NotifyOpen();
    }
    // The steps run above may have closed this very view, and `Place` needs its object.
    if (!view->gameObject()) return;
    Place(*view);
    // A view that was already open moves to the top instead of being listed twice.
    std::erase(Lists().openViewList, view);
    Lists().openViewList.push_back(view);
}

void ViewManager::UnRegister(const ViewRef& view) {
    // Comes first, so that the walks below neither restore nor notify the closing view.
    std::erase(Lists().openViewList, view);
    if (view->winCfg().IsFullUI) {
        if (view->winCfg().showPrevFullUIWhenClose) RestoreDownToAFullScreenView();
    } else if (view->winCfg().IsPop) {
        for (const ViewRef& below : OpenFromTheTop()) below->NotifyClose();
    }
}

void ViewManager::CloseAll() {
    // Closing a full-screen view restores those below it, and their steps may load others, such as the top bar.
    for (int pass = 0; pass < kMostClosingPasses && !Lists().allViewList.empty(); ++pass) ForceCloseLoaded(true);
    Lists().openViewList.clear();
    FlushViewsInLastScene();
}

void ViewManager::CloseAllWithoutStatic(int sceneIndex) {
    ViewLists& lists = Lists();
    if (sceneIndex == SceneIndex::Home) {
        // Must precede the closing, which takes views off the open list.
        std::ranges::copy_if(lists.openViewList, back_inserter(lists.lastSceneViewTypeList),
                             [](const ViewRef& view) { return view->winCfg().rememberWhenSceneChanged; });
    }
    // Otherwise each closing full-screen view would restore the ones it covered, only for them to
    // be closed in turn.
    for (const ViewRef& view : lists.allViewList) view->winCfg().showPrevFullUIWhenClose = false;
    ForceCloseLoaded(false);
}

void ViewManager::RebuildUI() {
    // The list is emptied before the first view opens, so the walk is unaffected by anything that
    // changes it meanwhile.
    for (const ViewRef& view : std::exchange(Lists().lastSceneViewTypeList, {})) {
        if (!view->winCfg().useLua) {
            view->OpenView();
        } else if (!view->winCfg().NoReOpen) {
            CViewHelper::OpenLuaView(view->viewName());
        }
    }
}

void ViewManager::FlushViewsInLastScene() {
    Lists().lastSceneViewTypeList.clear();
}

bool ViewManager::HasPopView(std::string_view viewName) {
    for (const ViewRef& view : OpenFromTheTop()) {
        // Tested before `IsPop`, so that a named pop-up does not count itself.
        if (view->viewName() == viewName) return false;
        if (view->winCfg().IsPop) return true;
    }
    return false;
}

std::string ViewManager::GetOpenViewListString() {
    ValueList names;
    for (const ViewRef& view : Lists().openViewList) {
        if (IsInSight(view)) names.emplace_back(view->viewName());
    }
    return WriteJson(names);
}

bool ViewManager::IsViewVisible(std::string_view viewName) {
    return std::ranges::any_of(Lists().openViewList, [viewName](const ViewRef& view) {
        return view->viewName() == viewName && IsInSight(view);
    });
}

ViewRef ViewManager::GetTopView() {
    for (const ViewRef& view : OpenFromTheTop()) {
        if (!view->winCfg().IsStatic && view->viewName() != "GuideView" && view->viewName() != "MaskView") return view;
    }
    return nullptr;
}

bool ViewManager::IsTopView(std::string_view viewName) {
    const ViewRef top = GetTopView();
    return top && top->viewName() == viewName;
}

}  // namespace vuror
