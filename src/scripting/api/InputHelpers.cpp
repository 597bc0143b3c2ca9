// `LuaHelper`: the UI lock, and script functions as the click, press and drag handlers of objects. A hook replaces the
// earlier one of its kind.

#include "platform/base/TypeRegistry.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/events/InputCamera.h"
#include "scripting/LuaHelper.h"
#include "scripting/api/LuaBehaviour.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

void AddFunc(SceneObject& go, const ScriptFunctionRef& func) {
    if (const Handle<LuaBehaviour> owner = go.GetComponentInParent<LuaBehaviour>()) owner->AddFunc(func);
}

template <class Event, class Handler>
void Hook(SceneObject& go, const ScriptFunctionRef& lua, Event EventListener::*kind, Handler handler) {
    if (!lua) throw std::invalid_argument("the handler must be a function");
    AddFunc(go, lua);
    Event& event = (*EventListener::Of(go)).*kind;
    event.Clear();
    event.Add(std::move(handler));
}

/// Calls `lua([obj,] object [, luaParam])`.
void AddClick(SceneObject& go, const ScriptFunctionRef& lua, const Value& luaParam, const Value& obj) {
    Hook(go, lua, &EventListener::clicked, [=](Handle<SceneObject> object) {
        ValueList arguments{object};
        if (!obj.isNull()) arguments.insert(arguments.begin(), obj);
        if (!luaParam.isNull()) arguments.push_back(luaParam);
        lua->Call(arguments);
    });
}

// Without a parameter these two pass the event's value twice, and scripts count on its place.

void AddPress(SceneObject& go, const ScriptFunctionRef& lua, const Value& luaParam) {
    Hook(go, lua, &EventListener::pressed, [=](Handle<SceneObject> object, bool pressed) {
        (*lua)({object, pressed, luaParam.isNull() ? Value(pressed) : luaParam});
    });
}

void AddDrag(SceneObject& go, const ScriptFunctionRef& lua, const Value& luaParam) {
    Hook(go, lua, &EventListener::dragged, [=](Handle<SceneObject> object, Vec2 delta) {
        (*lua)({object, luaParam.isNull() ? Value(delta) : luaParam, delta});
    });
}

}  // namespace

void RegisterInputHelpers(TypeRegistry& types) {
    types.Extend<LuaHelper>()
        .StaticMethod("SetUILock", &InputCamera::SetLocked)
        .StaticMethod("AddFunc", &AddFunc)
        .StaticMethod("AddClick", &AddClick, {nullptr, nullptr})
        .StaticMethod("AddPress", &AddPress, {nullptr})
        .StaticMethod("AddDrag", &AddDrag, {nullptr});
}

}  // namespace vuror
