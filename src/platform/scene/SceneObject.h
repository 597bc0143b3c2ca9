#pragma once
// A node of the scene: a name, a tag, a layer, a transform and components. The scene owns it, or a template does;
// everyone else holds a `Handle`. Searches give handles, null when nothing is found; their T may be an interface only
// in `Notify`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Failure.h"
#include "platform/base/TypeInfo.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace vuror::platform {

class Template;

/// Which objects a search of a tree looks at. The object it starts from is always among them.
enum class Search { ActiveOnly, IncludeInactive };

class SceneObject final : public Object {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    /// An empty, active object at its parent's origin, or at the scene's.
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent = nullptr);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// An unknown layer is ignored.
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active. Never true inside a template.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// The creation, enable and disable hooks run inside the call.
    void SetActive(bool active);
    bool isInTemplate() const { return template_.raw().isSet(); }

    Transform& transform() const { return transform_; }
    Handle<SceneObject> parent() const;
    /// By a "/" path of names; it reaches inactive children too.
    Handle<SceneObject> Find(std::string_view path) const;
    /// Itself and all below it, depth first, parents first.
    std::vector<Handle<SceneObject>> Tree(Search search = Search::ActiveOnly) const;

    template <class T>
    Handle<T> AddComponent() {
        return Handle<T>::FromRaw(Attach(std::make_unique<T>()).raw());
    }
    /// Null, with an error line, when the class is no component that can be made.
    Handle<Component> AddComponent(const TypeInfo& type);
    Handle<Component> AddComponent(std::string_view className);
    template <class T>
    Handle<T> GetOrAddComponent() {
        Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Handle<T> GetComponent() const {
        return Handle<T>::FromRaw(First(Filter::Of<T>(), Reach::Self).raw());
    }
    /// On itself, then on each ancestor, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return Handle<T>::FromRaw(First(Filter::Of<T>(), Reach::Ancestors).raw());
    }
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Handle<T>::FromRaw(First(Filter::Of<T>(), ReachOf(search)).raw());
    }
    /// In the order they were added, the transform first.
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Typed<T>(All(Filter::Of<T>(), Reach::Self));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(All(Filter::Of<T>(), ReachOf(search)));
    }

    Handle<Component> GetComponent(const TypeInfo& type) const;
    Handle<Component> GetComponentInParent(const TypeInfo& type) const;
    Handle<Component> GetComponentInChildren(const TypeInfo& type, Search search = Search::ActiveOnly) const;
    std::vector<Handle<Component>> GetComponents(const TypeInfo& type) const;
    std::vector<Handle<Component>> GetComponentsInChildren(const TypeInfo& type,
                                                           Search search = Search::ActiveOnly) const;

    /// Calls the registered method of that name on each component that has one, enabled or not; a method without a
    /// parameter is called without the argument. An inactive object hears nothing. Failures are logged. Tells whether
    /// any component had the method.
    bool CallByName(std::string_view method, const Value& argument = {});
    /// The same on every active object of its tree.
    void CallByNameInTree(std::string_view method, const Value& argument = {});

    /// Calls `hook(listener)` for each component that is a `Listener`, enabled or not, logging failures. The hook may
    /// add and destroy anything.
    template <class Listener, class Hook>
    void Notify(std::string_view activity, Hook&& hook) {
        for (Handle<Component> handle : All(Filter::Of<Listener>(), Reach::Self)) {
            Component* component = handle.get();
            if (component) RunGuarded(activity, component, [&] { hook(*Cast<Listener>(component)); });
        }
    }

    /// Keeps an asset referenced for as long as this object or a clone of it lives.
    void Pin(AssetRef<Asset> asset) { pinned_.push_back(std::move(asset)); }

    Tracked* Facet(const TypeInfo& wanted) override;
    std::shared_ptr<void> Share() override;

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class Template;
    friend class Transform;

    enum class Reach { Self, Ancestors, ActiveTree, WholeTree };
    /// Picks components by registered class, or else by a cast.
    struct Filter {
        const TypeInfo* type = nullptr;
        bool (*casts)(Component&) = nullptr;

        template <class T>
        static Filter Of() {
            return {nullptr, [](Component& component) { return Cast<T>(&component) != nullptr; }};
        }
        bool Accepts(Component& component) const { return type ? component.type().IsA(*type) : casts(component); }
    };

    static Reach ReachOf(Search search) { return search == Search::ActiveOnly ? Reach::ActiveTree : Reach::WholeTree; }
    template <class T>
    static std::vector<Handle<T>> Typed(const std::vector<Handle<Component>>& found) {
        std::vector<Handle<T>> typed;
        typed.reserve(found.size());
        for (Handle<Component> handle : found) typed.push_back(Handle<T>::FromRaw(handle.raw()));
        return typed;
    }

    /// An object that is not yet in the hierarchy's active state: no hook runs on it until `SyncActive`.
    static SceneObject& MakeDormant(std::string name, Transform* parent, Handle<Asset> owningTemplate = nullptr);
    SceneObject(std::string name, Handle<Asset> owningTemplate);
    void DestroyNow() override;

    Handle<Component> Attach(std::unique_ptr<Component> component);
    Handle<Component> First(Filter filter, Reach reach) const;
    std::vector<Handle<Component>> All(Filter filter, Reach reach) const;
    template <class Visit>
    bool VisitComponents(Reach reach, Visit& visit) const;
    template <class Visit>
    void VisitTree(Search search, Visit&& visit);
    /// Brings `activeInHierarchy` of its tree up to date and runs the hooks that follow from it.
    void SyncActive();
    void MarkActive(bool parentIsActive, std::vector<Component*>& changed);
    void DestroyTree();
    /// Expires it and its components, after their hooks, and gives up their memory.
    void Retire();
    void DestroyComponent(Component& component);

    std::string name_;
    std::string tag_{kUntagged};
    mutable Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<AssetRef<Asset>> pinned_;
    Handle<Asset> template_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool survivesLoads_ = false;
    bool dying_ = false;
};

inline Transform& Component::transform() const {
    return object_->transform();
}

/// Destroys a scene object with all below it, a component or an asset, at the end of the frame. Destroying twice, or
/// through a null handle, is harmless. Inside a class with a `Destroy` of its own, write `platform::Destroy`.
void Destroy(Handle<Object> object);
/// The same after that many game seconds.
void Destroy(Handle<Object> object, float delay);

/// Clones an object of the scene or of a template, with its tree and the stored fields of its components; references
/// inside the tree point at the clones. The clone's name ends in "(Clone)" and it keeps the source's local pose, under
/// `parent` or as a root. Its creation and enable hooks run inside the call. A null source gives null.
Handle<SceneObject> Instantiate(Handle<SceneObject> source, Handle<Transform> parent = nullptr);
/// The same at a world pose, which the hooks already see.
Handle<SceneObject> Instantiate(Handle<SceneObject> source, Vec3 position, Quat rotation,
                                Handle<Transform> parent = nullptr);

}  // namespace vuror::platform
