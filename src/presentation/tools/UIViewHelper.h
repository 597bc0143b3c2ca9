#pragma once
// Writes the script lines with which a scripted view fetches its widgets: one line for each field of the view that
// holds a widget of a supported class, and a list with its inserts for each field that holds a list. The text goes to
// the clipboard. A developer's tool; it does no work per frame.

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror {

class UIViewHelper : public Behaviour {
public:
    UIViewHelper();

    void GetLua();
    void GetAll(const std::string& key, const Value& value);
    void GetSingleLine(const std::string& key, const Value& value);
    /// From just below the view's object down to the widget; the whole path when the view is not above it.
    std::string GetFullPath(Handle<Transform> transform);
    static bool isList(const Value& value) { return value.isList(); }

    /// The exact classes that give a line: the panel, label, grid, texture, button, sprite, input field, table,
    /// slider, toggle and scroll view of the interface, and the scene object.
    std::vector<const TypeInfo*> supportTypes;
    Handle<Behaviour> uiView;
    std::string output;
    std::vector<std::string> luaLineList;

private:
    void OnCreation() override { SetEnabled(false); }
};

}  // namespace vuror
