/*
 * Builds the compiled views from a constant table that pairs a name with a factory. Filling the
 * map and creating a single view both go through this table, so a view class that is not listed in
 * it cannot be made by name.
 */
#include "app/view/CtrlManager.h"

#include "app/view/CheckVersionView.h"
#include "app/view/PopView.h"
#include "core/log/ClientLogger.h"

namespace vuror {
namespace {

struct CompiledView {
    std::string_view name;
    ViewRef (*make)();
};

template <class T>
constexpr CompiledView Describe() {
    return {T::kViewName, []() -> ViewRef { return std::make_shared<T>(); }};
}

constexpr CompiledView kCompiledViews[] = {Describe<CheckVersionView>(), Describe<PopView>()};

}  // namespace

void CtrlManager::InitView() {
    for (const CompiledView& view : kCompiledViews) AddView(view.name);
}

// Looks in the map first, so a repeated InitView makes no spare instances.
void CtrlManager::AddView(std::string_view name) {
    if (!mDicView.Contains(name)) AddView(CreateView(name));
}

void CtrlManager::AddView(const ViewRef& view) {
    if (view) mDicView.Add(view->viewName(), view);
}

ViewRef CtrlManager::CreateView(std::string_view name) {
    for (const CompiledView& view : kCompiledViews) {
        if (view.name == name) return view.make();
    }
    ClientLogger::Error(" CreateView Error: {}", name);
    return nullptr;
}

}  // namespace vuror
