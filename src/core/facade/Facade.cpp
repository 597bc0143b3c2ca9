/*
 * Passes commands on to the shared controller and keeps the managers in one registry that every
 * facade uses. Adding a manager by type looks its name up first, then attaches a component to the
 * global object and records it. Removing one drops the name at once and leaves the component on a
 * waiting list, which DestroyRemovedManagers can work off early.
 */
#include "core/facade/Facade.h"

#include "core/facade/Controller.h"
#include "core/log/ClientLogger.h"
#include "platform/base/Global.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

struct ManagerRegistry {
    Handle<SceneObject> globalObject;
    OrderedMap<std::string, Handle<Tracked>> managers;
    // Components that can no longer be found by name. Handles stay here until
    // DestroyRemovedManagers takes them, even if the frame's end has destroyed the components.
    std::vector<Handle<Component>> removed;
};

}  // namespace

void Facade::InitFramework() {
    if (!controller_) controller_ = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& name, CommandType type) {
    controller_->RegisterCommand(name, type);
}

void Facade::RemoveCommand(const std::string& name) {
    controller_->RemoveCommand(name);
}

bool Facade::HasCommand(const std::string& name) const {
    return controller_->HasCommand(name);
}

void Facade::RegisterMultiCommand(CommandType type, const std::vector<std::string>& names) {
    for (const std::string& name : names) RegisterCommand(name, type);
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& name, Value body) {
    controller_->ExecuteCommand(Message(name, std::move(body)));
}

Handle<SceneObject> Facade::AppGlobalObject() const {
    Handle<SceneObject>& cached = Global<ManagerRegistry>().globalObject;
    // The handle also tests false once its object has been destroyed, so the next call searches
    // again.
    if (!cached) cached = Scene::Find(kGlobalObjectName);
    return cached;
}

Handle<Tracked> Facade::AddManager(const TypeInfo& type) {
    ClientLogger::Info("====> AddManager : {}", type.name);
    if (const Handle<Tracked> registered = GetManager(type.name)) return registered;

    const Handle<SceneObject> host = AppGlobalObject();
    if (!host) throw MissingObject(fmt::format("there is no \"{}\" to attach {} to", kGlobalObjectName, type.name));
    const Handle<Tracked> manager = host->AddComponent(type);
    // The name may still hold the handle of a destroyed manager, which the lookup above does not
    // count as registered; that entry has to be overwritten.
    Global<ManagerRegistry>().managers.Set(type.name, manager);
    return manager;
}

void Facade::AddManager(const std::string& name, Handle<Tracked> manager) {
    Global<ManagerRegistry>().managers.Add(name, manager);
}

Handle<Tracked> Facade::GetManager(std::string_view name) const {
    return Global<ManagerRegistry>().managers.ValueOr(name);
}

void Facade::RemoveManager(std::string_view name) {
    ManagerRegistry& registry = Global<ManagerRegistry>();
    if (const Handle<Component> component = GetManager(name).As<Component>()) {
        Destroy(component);
        registry.removed.push_back(component);
    }
    // This comes last because the lookup above needs the entry. A manager that is no component is
    // only forgotten here, not destroyed.
    registry.managers.Erase(name);
}

void Facade::DestroyRemovedManagers() {
    // The list is emptied before the first destruction, so a manager that removes others while it
    // ends adds to a new list, not to the one being walked.
    for (Handle<Component> manager : std::exchange(Global<ManagerRegistry>().removed, {})) DestroyImmediate(manager);
}

}  // namespace vuror
