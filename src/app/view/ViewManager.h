#pragma once
// The stack of windows: it orders their panels, hides what a full-screen view covers and brings it back, and remembers
// the open views across a change to the home scene. Its lists last for the process.

#include <string>
#include <string_view>

#include "app/view/IView.h"

namespace vuror {

struct SceneIndex {
    static constexpr int Start = 0;
    static constexpr int Home = 1;
    static constexpr int Map = 2;
    static constexpr int Test = 3;
    static constexpr int Empty = 4;
};

class ViewManager {
public:
    // For the views themselves: at load and unload, at open and close.
    static void Add(const ViewRef& view);
    static void Remove(const ViewRef& view);
    static void Register(const ViewRef& view);
    static void UnRegister(const ViewRef& view);

    static void CloseAll();
    /// With `SceneIndex::Home` it first adds the open views to the remembered ones.
    static void CloseAllWithoutStatic(int sceneIndex);
    /// Reopens the remembered views and forgets them.
    static void RebuildUI();
    static void FlushViewsInLastScene();

    /// Whether a pop-up lies above the named view; anywhere, when that view is not open.
    static bool HasPopView(std::string_view viewName);
    /// The names of the views in sight, bottom to top, as a JSON array.
    static std::string GetOpenViewListString();
    static bool IsViewVisible(std::string_view viewName);
    /// The highest open view that is neither static nor the guide or its mask; null when there is none.
    static ViewRef GetTopView();
    static bool IsTopView(std::string_view viewName);
};

}  // namespace vuror
