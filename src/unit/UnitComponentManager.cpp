/*
 * Steps a unit's components from a shared list that is swapped for a new one on each change, so a
 * hook may file or remove components while a pass is running. The list decides what is found and
 * stepped; ownership sits apart in `owned_`, which a component leaves through `Release`. Filing
 * and removing both edit a copy and put it in place before anything is released.
 */
#include "unit/UnitComponentManager.h"

#include "platform/base/Object.h"

namespace vuror {

template <class Hook>
void UnitComponentManager::Step(Hook hook) {
    const std::shared_ptr<const Entries> pass = entries_;
    for (const Entry& entry : *pass) {
        // While the pointers match, nothing has changed and the search is spared. After a change,
        // a component that an earlier hook took out is skipped.
        if (pass == entries_ || IsFiled(entry.component)) hook(*entry.component);
    }
}

void UnitComponentManager::OnInit() {
    Step([](UnitComponent& component) { component.OnInit(); });
}

void UnitComponentManager::OnStart() {
    Step([](UnitComponent& component) { component.OnStart(); });
}

void UnitComponentManager::OnStop() {
    Step([](UnitComponent& component) { component.OnStop(); });
}

void UnitComponentManager::OnUpdate(float deltaTime) {
    Step([deltaTime](UnitComponent& component) { component.OnUpdate(deltaTime); });
}

void UnitComponentManager::OnExit() {
    Step([](UnitComponent& component) { component.OnExit(); });
    entries_ = std::make_shared<Entries>();
}

void UnitComponentManager::Clear() {
    entries_ = std::make_shared<Entries>();
    while (!owned_.empty()) Release(owned_.back().get());
}

Handle<UnitComponent> UnitComponentManager::Find(std::type_index type) const {
    for (const Entry& entry : *entries_) {
        if (entry.type == type) return entry.component;
    }
    return nullptr;
}

bool UnitComponentManager::IsFiled(Handle<UnitComponent> component) const {
    return std::any_of(entries_->begin(), entries_->end(),
                       [component](const Entry& entry) { return entry.component == component; });
}

void UnitComponentManager::File(std::type_index type, Handle<UnitComponent> component) {
    if (!component) return;
    const Handle<UnitComponent> replaced = Find(type);
    auto entries = std::make_shared<Entries>(*entries_);
    for (Entry& entry : *entries) {
        if (entry.type == type) entry.component = component;
    }
    if (!replaced) entries->push_back({type, component});
    entries_ = std::move(entries);
    // A component filed as A and B survives being replaced under A, since B still lists it. Filing
    // the same component again under its own type keeps it too.
    if (replaced && !IsFiled(replaced)) Release(replaced);
}

void UnitComponentManager::Remove(Handle<UnitComponent> component) {
    if (!component) return;
    auto entries = std::make_shared<Entries>(*entries_);
    std::erase_if(*entries, [component](const Entry& entry) { return entry.component == component; });
    entries_ = std::move(entries);
    // It is already out of the list here, so if its hook asks for the same removal again, `Find`
    // yields nothing and `OnExit` does not run twice.
    component->OnExit();
    Release(component);
}

void UnitComponentManager::Release(Handle<UnitComponent> component) {
    const auto owned = std::find_if(owned_.begin(), owned_.end(),
                                    [component](const auto& candidate) { return candidate.get() == component.get(); });
    if (owned == owned_.end()) return;
    (*owned)->Expire();
    // The component may be the one whose hook is running, so freeing it here would pull the object
    // from under that call.
    ReleaseAfterFrame(std::move(*owned));
    owned_.erase(owned);
}

}  // namespace vuror
