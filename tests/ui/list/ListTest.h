#pragma once

#include <algorithm>
#include <numeric>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/ScrollView.h"
#include "ui/support/ScriptedUiTest.h"

namespace vuror {

/// A list of cells of 100 × 100 whose first cell is in the top left of its view. The scripts know the list as `grid`,
/// the item template as `item`, and `bind` writes an entry's number on an item and notes it.
class ListTest : public ScriptedUiTest {
protected:
    void ShowList(Vec2 size, std::string_view scrollView, std::string_view list) {
        DestroyImmediate(page);
        page = Add(fmt::format(R"({{"name": "Page", "children": [
            {{"name": "View", "components": [{{"class": "Panel", "size": [{}, {}]}}, {}],
              "children": [{{"name": "Grid", "position": [{}, {}], "components": [{}]}}]}},
            {{"name": "Bar", "position": [350, 0], "components": [{{"class": "Sprite", "size": [20, 400]}},
                                                                  {{"class": "ScrollBar", "direction": "TopToBottom"}}]}}]}})",
                               size.x, size.y, scrollView, 50 - size.x / 2, size.y / 2 - 50, list));
        view = Get<ScrollView>("Page/View");
        items = page->transform().Find("View/Grid");
        item = Read(R"({"components": [{"class": "Label", "size": [100, 100], "touchable": true}]})");
        Share("grid", items->object().GetComponents<Behaviour>().front());
        Share("item", item->root());
        Do("function bind(at, index) at:GetComponent(UI.Label).text = tostring(index); note(index) end");
        RunFrames();
    }

    /// The numbers on the active items that reach into the view, in reading order for a vertical list and column by
    /// column for a horizontal one.
    std::vector<int> Visible() const {
        std::vector<std::tuple<float, float, int>> found;
        for (const Handle<Label>& label : items->object().GetComponentsInChildren<Label>()) {
            const Vec2 at = Vec2(label->BoundsIn(view->transform()).center()) - view->panel()->viewCenter();
            if (glm::any(glm::greaterThan(glm::abs(at), view->panel()->viewSize() / 2.0f + 49.0f))) continue;
            const Vec2 key = view->CanMove(kAxisY) ? Vec2{-at.y, at.x} : Vec2{at.x, -at.y};
            found.emplace_back(key.x, key.y, ParseInt(label->text()).value_or(-1));
        }
        std::ranges::sort(found);
        std::vector<int> numbers;
        for (const auto& entry : found) numbers.push_back(std::get<2>(entry));
        return numbers;
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers(last - first + 1);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    /// Flicks the list that way until it has had time to reach its end and come to rest.
    void FlickToEnd(Vec2 direction, int flicks = 6) {
        for (int i = 0; i < flicks; ++i) {
            Flick(-direction * 90.0f, direction * 90.0f);
            Advance(0.5f);
        }
        Advance(1.5f);
    }

    Handle<SceneObject> page;
    Handle<ScrollView> view;
    Handle<Transform> items;
    AssetRef<Template> item;
};

}  // namespace vuror
