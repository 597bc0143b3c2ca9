#pragma once
// A unit's components, filed by the type they were asked for as and stepped in the order of filing. The unit owns it.
// One component may be filed under two types, and is then stepped twice.
//
// A hook may add or remove components, or make the unit exit: a pass steps those of its first list that are still
// filed.

#include "unit/UnitComponent.h"

namespace vuror {

class UnitComponentManager {
public:
    UnitComponentManager() = default;
    UnitComponentManager(const UnitComponentManager&) = delete;
    UnitComponentManager& operator=(const UnitComponentManager&) = delete;

    /// The one filed as a T, made if there is none.
    template <class T>
    Handle<T> AddUnitComponent() {
        if (const Handle<T> filed = GetUnitComponent<T>()) return filed;
        auto made = std::make_unique<T>();
        const Handle<T> component = made.get();
        owned_.push_back(std::move(made));
        return AddUnitComponent<T>(component);
    }

    /// Files one of its components as a T too. It takes the place of any that is filed so.
    template <class T>
    Handle<T> AddUnitComponent(Handle<T> component) {
        File(typeid(T), component);
        return component;
    }

    template <class T>
    Handle<T> GetUnitComponent() const {
        return Handle<T>::FromRaw(Find(typeid(T)).raw());
    }

    /// Runs its `OnExit`, once, and takes it out under every type.
    template <class T>
    void RemoveUnitComponent() {
        Remove(Find(typeid(T)));
    }

    void OnInit();
    void OnStart();
    void OnStop();
    void OnUpdate(float deltaTime);
    /// Afterwards nothing is filed, but the components can still be read until `Clear`.
    void OnExit();
    /// Drops every component without running a hook.
    void Clear();

    int GetCount() const { return static_cast<int>(entries_->size()); }

private:
    struct Entry {
        std::type_index type;
        Handle<UnitComponent> component;
    };
    using Entries = std::vector<Entry>;

    Handle<UnitComponent> Find(std::type_index type) const;
    bool IsFiled(Handle<UnitComponent> component) const;
    void File(std::type_index type, Handle<UnitComponent> component);
    void Remove(Handle<UnitComponent> component);
    void Release(Handle<UnitComponent> component);
    template <class Hook>
    void Step(Hook hook);

    /// Replaced, never changed, since running passes share it.
    std::shared_ptr<const Entries> entries_ = std::make_shared<Entries>();
    std::vector<std::unique_ptr<UnitComponent>> owned_;
};

}  // namespace vuror
