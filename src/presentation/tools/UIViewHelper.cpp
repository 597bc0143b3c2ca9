/*
 * Generates the lines that bind a view's widgets to script names, by reading the view's fields
 * through the type registry. Each field value is expanded, lists recursively, into lines that
 * gather in luaLineList and are finally joined into output and put on the clipboard. Paths are
 * worked out relative to uiView, so it must be set first; without it GetLua changes nothing.
 */
#include "presentation/tools/UIViewHelper.h"

#include <algorithm>

#include "platform/base/TypeRegistry.h"
#include "platform/input/Clipboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/ChildLayout.h"
#include "platform/ui/layout/ScrollView.h"

namespace vuror {
namespace {

/// The fields of a view's class, its own first, up to the engine's classes.
std::vector<const FieldInfo*> ViewFields(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields;
    // The walk goes from the view's class to its bases and ends at Behaviour, at an unregistered
    // class or at one named under "Engine.", whichever comes first.
    for (const TypeInfo* each = &type; each && each != &TypeOf<Behaviour>(); each = each->base) {
        if (!each->isRegistered || each->fullName.starts_with("Engine.")) break;
        for (const FieldInfo& field : each->fields) {
            // A static field belongs to the class and not to this view, so it names no widget of
            // it.
            if (!field.isStatic) fields.push_back(&field);
        }
    }
    return fields;
}

}  // namespace

UIViewHelper::UIViewHelper()
    : supportTypes{&TypeOf<Panel>(),  &TypeOf<Label>(),  &TypeOf<GridLayout>(), &TypeOf<TextureWidget>(),
                   &TypeOf<Button>(), &TypeOf<Sprite>(), &TypeOf<TextInput>(),  &TypeOf<TableLayout>(),
                   &TypeOf<Slider>(), &TypeOf<Toggle>(), &TypeOf<ScrollView>(), &TypeOf<SceneObject>()} {}

void UIViewHelper::GetLua() {
    if (!uiView) return;
    luaLineList.clear();
    const Value view(uiView.get());
    for (const FieldInfo* field : ViewFields(TypeRegistry::Instance().NearestType(*uiView))) {
        const Value value = field->Get(view);
        if (!value.isNull()) GetAll(field->name, value);
    }
    output.clear();
    for (const std::string& line : luaLineList) output += line + "\n";
    // Must come last: GetFullPath puts each single path on the clipboard, and this replaces the
    // last of them with the whole text.
    Clipboard::SetText(output);
}

void UIViewHelper::GetAll(const std::string& key, const Value& value) {
    if (value.isNull()) return;
    if (!isList(value)) {
        GetSingleLine(key, value);
        return;
    }
    const ValueList& elements = value.list();
    // Elements come before the list because the inserts refer to their names. A field btn with two
    // buttons gives lines for btn0 and btn1, then btnList = {}, then one insert for each.
    for (size_t i = 0; i < elements.size(); ++i) GetAll(key + std::to_string(i), elements[i]);
    luaLineList.push_back(key + "List = {}");
    for (size_t i = 0; i < elements.size(); ++i) {
        luaLineList.push_back(FormatText("table.insert({0}List, {1})", {key, key + std::to_string(i)}));
    }
}

void UIViewHelper::GetSingleLine(const std::string& key, const Value& value) {
    const TypeInfo* type = value.instanceType();
    // Types are compared by address, so a class derived from a supported one gives no line.
    if (!type || std::find(supportTypes.begin(), supportTypes.end(), type) == supportTypes.end()) return;
    Handle<Transform> transform;
    std::string suffix;
    if (auto* object = Cast<SceneObject>(value.object())) {
        transform = object->transform();
    } else if (auto* component = Cast<Component>(value.object())) {
        transform = component->transform();
        // A component is addressed by its object's path plus its type name, as in Top/Close:Button
        // for a type named Button; a scene object has the path alone.
        suffix = ":" + type->name;
    } else {
        return;
    }
    luaLineList.push_back(FormatText("{0} = allGo:getItem(", {key}) + "\"" + GetFullPath(transform) + suffix + "\")");
}

std::string UIViewHelper::GetFullPath(Handle<Transform> transform) {
    if (!transform) return {};
    const Transform* viewTransform = uiView ? &uiView->transform() : nullptr;
    std::string path = transform->object().name();
    // Names are put in front while climbing, and the view's own name is left out: Close under Top
    // under the view gives Top/Close. With no view the climb goes on to the root.
    for (Handle<Transform> parent = transform->parent(); parent && parent.get() != viewTransform;
         parent = parent->parent()) {
        path = FormatText("{0}/{1}", {parent->object().name(), path});
    }
    Clipboard::SetText(path);
    return path;
}

}  // namespace vuror
