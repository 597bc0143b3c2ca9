#pragma once
// A unit's registry as the unit and its components use it: whatever is added is also bound to the unit. It is a
// temporary, handed out by `BaseEntity::FacadeUnitComponentManager`.

#include "unit/UnitComponentManager.h"

namespace vuror {

class EntityFacadeForUnitComponentManager {
public:
    EntityFacadeForUnitComponentManager(UnitHandle entity, UnitComponentManager& registry)
        : m_entity(entity), registry_(registry) {}

    template <class T>
    Handle<T> AddUnitComponent() const {
        return Bound(registry_.AddUnitComponent<T>());
    }

    template <class T>
    Handle<T> AddUnitComponent(Handle<T> component) const {
        return Bound(registry_.AddUnitComponent<T>(component));
    }

    template <class T>
    Handle<T> GetUnitComponent() const {
        return registry_.GetUnitComponent<T>();
    }

    template <class T>
    Handle<T> GetUnitComponent(bool isAdd) const {
        return isAdd ? AddUnitComponent<T>() : GetUnitComponent<T>();
    }

    template <class T>
    void RemoveUnitComponent() const {
        registry_.RemoveUnitComponent<T>();
    }

    void InitAllUnitComponent() const { registry_.OnInit(); }
    void StartAllUnitComponent() const { registry_.OnStart(); }
    void StopAllUnitComponent() const { registry_.OnStop(); }
    void UpdateAllUnitComponent(float deltaTime) const { registry_.OnUpdate(deltaTime); }
    void RemoveAllUnitComponent() const { registry_.OnExit(); }

private:
    template <class T>
    Handle<T> Bound(Handle<T> component) const {
        component->Create(m_entity);
        return component;
    }

    UnitHandle m_entity;
    UnitComponentManager& registry_;
};

}  // namespace vuror
