/*
 * Implements the objects of the tree: making them, switching them on and off, searching their
 * components, calling methods by name and destroying them. Activation and destruction share one
 * pattern: flags are first set across the whole affected tree and the components collected, and
 * only then do hooks run, so each hook sees a consistent tree. Hooks may change the tree again,
 * which is why state is checked anew after them. Destroyed objects are expired at once, but their
 * memory goes to ReleaseAfterFrame, so raw pointers held during a step stay usable.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace vuror::platform {

/// Calls `visit(component)` until it answers true; tells whether it did. The visitor must not change the tree.
template <class Visit>
bool SceneObject::VisitComponents(Reach reach, Visit& visit) const {
    // The transform is a member and not an entry of `components_`, so it is visited separately,
    // ahead of the others.
    if (visit(transform_)) return true;
    for (const auto& component : components_) {
        if (visit(*component)) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Ancestors) {
        // The way up ignores whether the ancestors are active.
        return transform_.parent_ && transform_.parent_->object().VisitComponents(reach, visit);
    }
    // An inactive child is skipped with all below it unless the whole tree is wanted. The starting
    // object's own state is not looked at; callers that care must check it first.
    return std::ranges::any_of(transform_.children_, [&](const Transform* child) {
        const SceneObject& object = child->object();
        return (reach == Reach::WholeTree || object.activeSelf_) && object.VisitComponents(reach, visit);
    });
}

template <class Visit>
void SceneObject::VisitTree(Search search, Visit&& visit) {
    // Parents come before their children, and the starting object is visited even when it is
    // inactive.
    visit(*this);
    for (const Transform* child : transform_.children_) {
        if (search == Search::IncludeInactive || child->object().activeSelf_) child->object().VisitTree(search, visit);
    }
}

SceneObject::SceneObject(std::string name, Handle<Asset> owningTemplate)
    : name_(std::move(name)), template_(owningTemplate) {
    transform_.object_ = this;
}

// Links and counts the object but leaves it inactive, with no hooks run; activating it is the
// caller's part, as Create does. A child belongs to its parent's template, so `owningTemplate`
// matters only without a parent.
SceneObject& SceneObject::MakeDormant(std::string name, Transform* parent, Handle<Asset> owningTemplate) {
    // Owned by its place in the hierarchy; `DestroyTree` hands the memory on.
    auto* object = new SceneObject(std::move(name), parent ? parent->object().template_ : owningTemplate);
    object->transform_.Link(parent);
    Scene::CountObjects(1);
    return *object;
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent) {
    SceneObject& object = MakeDormant(std::move(name), parent.get());
    object.SyncActive();
    return object;
}

// Built from the root down, root name included: a Leaf under a Door root gives "Door/Leaf".
std::string SceneObject::path() const {
    return transform_.parent_ ? transform_.parent_->object().path() + "/" + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    // An invalid layer ends the test before the exchange, so `layer_` keeps its old value. Setting
    // the layer it already has calls no hooks.
    if (Layers::Mask(layer) == 0 || std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) component->OnLayerChanged();
}

void SceneObject::SetLayerOfTree(int layer) {
    VisitTree(Search::IncludeInactive, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) SyncActive();
}

void SceneObject::SyncActive() {
    // Objects in a template are never activated here, so their components stay without hooks. A
    // dying tree is left to DestroyTree.
    if (isInTemplate() || dying_) return;
    const Transform* parent = transform_.parent_;
    std::vector<Component*> changed;
    // A dying parent counts as inactive, so an object that a destruction hook adds below it does
    // not start up.
    MarkActive(!parent || (parent->object().activeInHierarchy_ && !parent->object().dying_), changed);

    // Hooks may change the tree again. Memory outlasts the frame, and each call below looks at the state afresh.
    for (Component* component : changed) component->RunCreation();
    // A second loop, so that every collected component has been through creation before any is
    // enabled. The object's state is read again for the routines, because an earlier hook may have
    // switched it back on.
    for (Component* component : changed) {
        component->SyncRunning();
        if (!component->object().activeInHierarchy_) component->EndRoutines();
    }
}

void SceneObject::MarkActive(bool parentIsActive, std::vector<Component*>& changed) {
    const bool active = parentIsActive && activeSelf_;
    // Stopping here is enough: the state below depends on this one and on each object's own flag,
    // so nothing below can have changed either. A child whose own flag is off stays inactive when
    // its parent is switched on, and its tree is not walked.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const Transform* child : transform_.children_) child->object().MarkActive(active, changed);
}

Handle<SceneObject> SceneObject::parent() const {
    return transform_.parent_ ? &transform_.parent_->object() : nullptr;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const Handle<Transform> found = transform_.Find(path);
    return found ? &found->object() : nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::Tree(Search search) const {
    std::vector<Handle<SceneObject>> tree;
    // Goes through the transform to get a non-const object, since this method is const and the
    // visitor takes a plain reference.
    transform_.object().VisitTree(search, [&](SceneObject& object) { tree.emplace_back(object); });
    return tree;
}

Handle<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    // An expired object's memory may still be there, so a caller can hold a reference to it;
    // adding to it throws.
    if (isExpired()) detail::ThrowMissing(typeid(SceneObject));
    // The vector holds pointers, so this reference survives a creation hook that adds more
    // components and makes the vector grow.
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    // Copied before the hooks below, so that a component added to a dying object counts as dying
    // too.
    attached.dying_ = dying_;
    attached.RunCreation();
    attached.SyncRunning();
    return attached;
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>()) || !type.makeTracked) {
        Log::Error("{} cannot be added to \"{}\": it is no component that can be made", type.fullName, name_);
        return nullptr;
    }
    // The checks above make the cast valid: the class derives from Component and has a maker.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.makeTracked().release())));
}

Handle<Component> SceneObject::AddComponent(std::string_view className) {
    if (const TypeInfo* type = TypeRegistry::Instance().Find(className)) return AddComponent(*type);
    Log::Error("{} cannot be added to \"{}\": there is no such class", className, name_);
    return nullptr;
}

Handle<Component> SceneObject::First(Filter filter, Reach reach) const {
    Handle<Component> found;
    auto visit = [&](Component& component) {
        if (filter.Accepts(component)) found = component;
        // Answering true ends the walk at the first match.
        return static_cast<bool>(found);
    };
    VisitComponents(reach, visit);
    return found;
}

std::vector<Handle<Component>> SceneObject::All(Filter filter, Reach reach) const {
    std::vector<Handle<Component>> found;
    auto visit = [&](Component& component) {
        if (filter.Accepts(component)) found.emplace_back(component);
        // Answering false keeps the walk going, so every component within reach is tested.
        return false;
    };
    VisitComponents(reach, visit);
    return found;
}

Handle<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    return First({&type}, Reach::Self);
}

Handle<Component> SceneObject::GetComponentInParent(const TypeInfo& type) const {
    return First({&type}, Reach::Ancestors);
}

Handle<Component> SceneObject::GetComponentInChildren(const TypeInfo& type, Search search) const {
    return First({&type}, ReachOf(search));
}

std::vector<Handle<Component>> SceneObject::GetComponents(const TypeInfo& type) const {
    return All({&type}, Reach::Self);
}

std::vector<Handle<Component>> SceneObject::GetComponentsInChildren(const TypeInfo& type, Search search) const {
    return All({&type}, ReachOf(search));
}

bool SceneObject::CallByName(std::string_view method, const Value& argument) {
    if (!activeInHierarchy_) return false;
    // Receivers are collected first because a called method may add or remove components, which
    // would disturb a loop over `components_`. The handles show which receivers have gone by their
    // turn.
    std::vector<std::pair<Handle<Component>, const MethodInfo*>> receivers;
    for (const auto& component : components_) {
        const MethodInfo* found = component->type().FindMethod(method);
        if (found && !found->isStatic) receivers.emplace_back(*component, found);
    }

    for (const auto& [receiver, found] : receivers) {
        if (!receiver) continue;
        const Value both[] = {receiver, argument};
        ValueSpan arguments = both;
        // The receiver is passed as the first argument. If the argument is nil, or no overload
        // takes it, the call is tried with the receiver alone: sending 5 to a method without
        // parameters still calls it.
        if (argument.kind() == Value::Kind::Nil || !found->Choose(arguments)) arguments = arguments.first(1);
        RunGuarded(method, receiver.get(), [&, overload = found->Choose(arguments)] {
            // Thrown inside the guard, so a method that fits neither way is handled like one that
            // fails, and the remaining receivers still get their call.
            if (!overload) throw ConversionError("it does not take " + argument.KindName());
            overload->Call(arguments);
        });
    }
    // True means that a component has such a method, not that its call succeeded.
    return !receivers.empty();
}

void SceneObject::CallByNameInTree(std::string_view method, const Value& argument) {
    for (Handle<SceneObject> object : Tree()) {
        // The list was made before the first call, and an earlier call may have destroyed this
        // object.
        if (object) object->CallByName(method, argument);
    }
}

Tracked* SceneObject::Facet(const TypeInfo& wanted) {
    return GetComponent(wanted).get();
}

std::shared_ptr<void> SceneObject::Share() {
    // An object in a template is kept alive by sharing the template as a whole; one in the scene
    // has nothing to share.
    return template_ ? template_->Share() : nullptr;
}

void SceneObject::DestroyNow() {
    // The root of a template cannot go alone, so the request is passed to the template itself.
    if (isInTemplate() && !transform_.parent_) return DestroyImmediate(template_);
    DestroyTree();
}

void SceneObject::DestroyTree() {
    // Also ends calls from hooks that destroy a part of a tree already being destroyed.
    if (dying_) return;
    std::vector<Component*> components;
    VisitTree(Search::IncludeInactive, [&](SceneObject& object) {
        object.dying_ = true;
        for (const auto& component : object.components_) {
            component->dying_ = true;
            components.push_back(component.get());
        }
    });
    // All components are stopped before the first destruction hook runs, so none is still running
    // when another is torn down.
    for (Component* component : components) component->SyncRunning();
    for (Component* component : components) component->RunDestruction();
    // A hook destroyed an ancestor, which took this tree with it.
    if (isExpired()) return;

    // Walked again because hooks may have added objects; those were never active, so they have no hooks to run.
    std::vector<SceneObject*> objects;
    // Collected into a list because Retire clears the child lists that the walk follows.
    VisitTree(Search::IncludeInactive, [&](SceneObject& object) { objects.push_back(&object); });
    // Only the top has a link to cut from outside the tree; Retire clears the links inside it.
    transform_.Unlink();
    for (SceneObject* object : objects) object->Retire();
    Scene::CountObjects(-static_cast<int>(objects.size()));
}

void SceneObject::Retire() {
    for (auto& component : components_) {
        // Expiring comes before handing the memory on, so handles stop resolving now while code
        // still running in the component can finish.
        component->Expire();
        ReleaseAfterFrame(std::move(component));
    }
    components_.clear();
    transform_.children_.clear();
    transform_.parent_ = nullptr;
    transform_.Expire();
    // Objects added by hooks during the destruction were not marked by the first walk, so they are
    // marked here.
    dying_ = true;
    activeInHierarchy_ = false;
    Expire();
    // Takes up the ownership that MakeDormant left to the hierarchy.
    ReleaseAfterFrame(std::unique_ptr<Tracked>(this));
}

void SceneObject::DestroyComponent(Component& component) {
    // A component already being destroyed, alone or with its tree, is left to the call that began
    // it.
    if (std::exchange(component.dying_, true)) return;
    component.SyncRunning();
    component.RunDestruction();
    // A hook destroyed the whole object.
    if (component.isExpired()) return;

    // Looked up only after the hooks, since they may have added or removed components and shifted
    // the positions.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    ReleaseAfterFrame(std::move(*place));
    components_.erase(place);
}

}  // namespace vuror::platform
