// `LuaHelper`: filling a container with items, and finding the parts of a view.

#include "core/task/TaskManager.h"
#include "platform/base/Log.h"
#include "platform/base/TypeRegistry.h"
#include "platform/ui/UiObjects.h"
#include "scripting/LuaHelper.h"
#include "scripting/LuaManager.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

/// The container's child at that place, or a new one; active either way.
Handle<SceneObject> TakeChild(Transform& parent, Handle<SceneObject> itemTemplate, int index) {
    const Handle<Transform> existing = parent.child(index);
    const Handle<SceneObject> item =
        existing ? Handle(existing->object()) : UiObjects::AddChild(parent.object(), itemTemplate);
    item->SetActive(true);
    return item;
}

void HideChildrenFrom(const Transform& parent, int first) {
    for (int i = std::max(first, 0); i < parent.childCount(); ++i) parent.child(i)->object().SetActive(false);
}

/// Calls back with the `num` items as separate arguments.
void GetChildsByNum(Transform& parent, Handle<SceneObject> itemTemplate, int num, const ScriptFunctionRef& funcCB) {
    HideChildrenFrom(parent, num);
    ValueList items;
    for (int i = 0; i < num; ++i) items.emplace_back(TakeChild(parent, itemTemplate, i));
    if (funcCB) funcCB->Call(items);
}

/// Calls back once a frame with a table of the next `createNum` items, under their numbers from 1. The template is held
/// as a value so that it stays loaded.
Routine CreateItemAsny(Handle<Transform> parent, Value itemTemplate, int num, int createNum, ScriptFunctionRef funcCB) {
    if (parent) HideChildrenFrom(*parent, 0);
    // The view or the scripts may be gone before the last batch.
    for (int delivered = 0; delivered < num && parent && funcCB && funcCB->isAlive();) {
        const ScriptTableRef batch = LuaManager::Running()->CreateNewTable();
        for (int left = createNum; left > 0 && delivered < num; --left, ++delivered) {
            batch->Set(delivered + 1, TakeChild(*parent, itemTemplate.As<Handle<SceneObject>>(), delivered));
        }
        (*funcCB)({batch});
        co_await NextFrame{};
    }
    // One frame more before the callback is let go.
    co_await NextFrame{};
    funcCB.reset();
}

std::shared_ptr<TaskManager::TaskState> GetChildsByNumAsyn(Transform& parent, Handle<SceneObject> itemTemplate, int num,
                                                           ScriptFunctionRef funcCB, int createNum) {
    return TaskManager::CreateTask(CreateItemAsny(parent, itemTemplate, num, createNum, std::move(funcCB)));
}

/// From {name, class, path, name, class, path, ...} to the objects or components by name.
std::optional<ValueMap> GetComponentsNeed(Handle<Transform> transParent, const ValueList& comTable) {
    if (!transParent) return std::nullopt;
    if (comTable.size() % 3 != 0) {
        Log::Error("comTable length error");
        return std::nullopt;
    }
    ValueMap found;
    for (size_t i = 0; i < comTable.size(); i += 3) {
        const std::string name = comTable[i].ToText();
        const TypeInfo& type = comTable[i + 1].typeObject();
        const std::string path = comTable[i + 2].ToText();
        if (const Handle<SceneObject> object = transParent->object().Find(path)) {
            found.Set(name, &type == &TypeOf<SceneObject>() ? Value(object) : Value(object->GetComponent(type)));
        } else {
            Log::Error(FormatText("The Component :{0} Not Fond at path :{1}", {name, path}));
        }
    }
    return found;
}

/// The first descendant of that name, depth first.
Handle<Transform> TraiteByOneMatch(Handle<Transform> traiteRoot, std::string_view name) {
    if (!traiteRoot) return nullptr;
    for (Handle<Transform> child : traiteRoot->children()) {
        if (const Handle<Transform> found = child->name() == name ? child : TraiteByOneMatch(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void RegisterChildHelpers(TypeRegistry& types) {
    types.Extend<LuaHelper>()
        .StaticMethod("GetChildsByNum", &GetChildsByNum)
        .StaticMethod("GetChildsByNumAsyn", &GetChildsByNumAsyn)
        .StaticMethod("GetComponentsNeed", &GetComponentsNeed)
        .StaticMethod("TraiteByOneMatch", &TraiteByOneMatch);
}

}  // namespace vuror
