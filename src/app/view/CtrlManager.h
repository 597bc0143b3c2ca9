#pragma once
// Holds the one instance of each compiled view, by name, for the whole process; and the base through which those
// classes reach theirs.

#include <memory>
#include <string_view>

#include "app/view/View.h"

namespace vuror {

class CtrlManager {
public:
    static CtrlManager& Instance() { return Global<CtrlManager>(); }

    /// Makes the compiled views that are missing.
    void InitView();
    void AddView(std::string_view name);
    void AddView(const ViewRef& view);
    /// Null, with an error line, when no compiled view has that name.
    static ViewRef CreateView(std::string_view name);
    ViewRef GetView(std::string_view name) const { return mDicView.ValueOr(name); }
    void RemoveView(std::string_view name) { mDicView.Erase(name); }

private:
    OrderedMap<std::string, ViewRef> mDicView;
};

/// T has a `kViewName`.
template <class T>
class BaseView : public View {
public:
    /// Null before "StartUp".
    static Handle<T> Instance() { return dynamic_cast<T*>(CtrlManager::Instance().GetView(T::kViewName).get()); }

protected:
    explicit BaseView(WindowCfg settings) : View(std::make_shared<WindowCfg>(std::move(settings))) {}
};

}  // namespace vuror
