/*
 * Keeps the one scene: its roots, the object count and the queues of deferred destructions and
 * loads, all in a single global State. Queries walk the roots afresh on each call and return
 * handles. Destroy and ReplaceAtFrameEnd only queue work, and EndFrame carries it out,
 * destructions first and then the loads in order. Replace and DestroyAll act at once.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Time.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Template.h"

namespace vuror::platform {

struct Scene::State {
    struct Load {
        std::string name;
        AssetRef<Template> content;
        Callback done;
    };

    // Constructing the state also registers DestroyAll for the scene phase of a process reset.
    State() { BeforeProcessReset(&Scene::DestroyAll, ResetPhase::Scene); }

    std::string name;
    std::vector<Transform*> roots;
    size_t objectCount = 0;
    std::vector<Handle<Object>> doomed;
    DeadlineQueue<Handle<Object>> doomedLater;
    std::vector<Load> pendingLoads;
    Event<> cleared;
};

const std::string& Scene::name() {
    return Global<State>().name;
}

std::vector<Transform*>& Scene::rootList() {
    return Global<State>().roots;
}

void Scene::CountObjects(int change) {
    // A negative change wraps around in the cast, and the unsigned addition wraps back: 10 objects
    // and a change of -3 give 7.
    Global<State>().objectCount += static_cast<size_t>(change);
}

size_t Scene::objectCount() {
    return Global<State>().objectCount;
}

Event<>& Scene::cleared() {
    return Global<State>().cleared;
}

// Returns a copy, so callers can destroy or create roots while looping over it.
std::vector<Handle<SceneObject>> Scene::Roots() {
    std::vector<Handle<SceneObject>> roots;
    for (const Transform* root : rootList()) roots.emplace_back(root->object());
    return roots;
}

std::vector<Handle<SceneObject>> Scene::Objects(Search search) {
    std::vector<Handle<SceneObject>> objects;
    for (const Transform* root : rootList()) {
        // Tree visits the object it starts from whatever its state, so an inactive root has to be
        // skipped here.
        if (search == Search::ActiveOnly && !root->object().activeSelf()) continue;
        const std::vector<Handle<SceneObject>> tree = root->object().Tree(search);
        objects.insert(objects.end(), tree.begin(), tree.end());
    }
    return objects;
}

Handle<SceneObject> Scene::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    // For "House/Door" the first part is "House" and the rest "Door". For plain "Door" the start
    // would be 5, past the end, where substr throws; the minimum makes it 4 and the rest empty.
    const std::string_view rest = nameOrPath.substr(std::min(first.size() + 1, nameOrPath.size()));

    for (Handle<SceneObject> object : fromRoot ? Roots() : Objects()) {
        if (object->name() != first) continue;
        const Handle<SceneObject> found = object->Find(rest);
        // A matching name whose path leads nowhere, or to an inactive object, does not end the
        // search; a later object of that name may still fit.
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

Handle<SceneObject> Scene::FindWithTag(std::string_view tag) {
    const std::vector<Handle<SceneObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Handle<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> objects = Objects();
    std::erase_if(objects, [tag](Handle<SceneObject> object) { return object->tag() != tag; });
    return objects;
}

std::vector<Handle<Component>> Scene::FindAll(const TypeInfo& type) {
    return FindAll(SceneObject::Filter{&type});
}

std::vector<Handle<Component>> Scene::FindAll(SceneObject::Filter filter) {
    std::vector<Handle<Component>> all;
    for (const Transform* root : rootList()) {
        if (!root->object().activeSelf()) continue;
        const std::vector<Handle<Component>> found = root->object().All(filter, SceneObject::Reach::ActiveTree);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // The mark goes on the root because Replace looks at roots alone.
    object.transform().root().object().survivesLoads_ = true;
}

void Scene::Replace(std::string name, const AssetRef<Template>& content) {
    for (Handle<SceneObject> root : Roots()) {
        // Checked afresh for each root, since the destruction hooks of an earlier one may have
        // destroyed this one, marked it to survive or given it a parent.
        if (root && !root->survivesLoads_ && !root->parent()) DestroyImmediate(root);
    }
    // Changed between the two steps: destruction hooks still read the old name, while the
    // listeners of `cleared` read the new one.
    Global<State>().name = std::move(name);
    RunGuarded("clearing the scene", nullptr, [] { cleared()(); });
    if (!content) return;

    Cloner cloner;
    std::vector<SceneObject*> roots;
    for (Handle<Transform> child : content->root()->transform().children()) {
        roots.push_back(&cloner.AddTree(child->object(), nullptr));
    }
    // Fields are copied once every tree has been added, as a field in one root's tree may refer to
    // an object in another's.
    cloner.CopyFields();

    // As within one tree: all of the scene is active and created before any of it is enabled.
    std::vector<Component*> components;
    for (SceneObject* root : roots) root->MarkActive(true, components);
    for (Component* component : components) component->RunCreation();
    for (Component* component : components) component->SyncRunning();
}

void Scene::ReplaceAtFrameEnd(std::string name, AssetRef<Template> content, Callback done) {
    Global<State>().pendingLoads.push_back({std::move(name), std::move(content), std::move(done)});
}

void Scene::NotifyQuit() {
    for (Handle<Component> handle : FindAll<Component>()) {
        Component* component = handle.get();
        // Each handle is looked up just before its call because an earlier quit hook may have
        // destroyed the component. Components that have not been created get no quit hook.
        if (component && component->created_) RunGuarded("quit hook", component, [component] { component->OnQuit(); });
    }
}

void Scene::DestroyAll() {
    // Destruction hooks may make new objects, which go too.
    constexpr int kMostPasses = 16;
    // The limit ends the loop even if the hooks make new roots on every pass.
    for (int pass = 0; pass < kMostPasses && !rootList().empty(); ++pass) {
        for (Handle<SceneObject> root : Roots()) DestroyImmediate(root);
    }
}

void Scene::DestroyLater(Handle<Object> object, float delay) {
    if (!object) return;
    State& state = Global<State>();
    // Only a positive delay uses the timed queue; zero or less means the end of this frame.
    if (delay > 0) return state.doomedLater.Add(DeadlineAfter(delay), object);
    state.doomed.push_back(object);
}

void Scene::EndFrame() {
    State& state = Global<State>();
    // Hooks may append to the list during the loop, and growth can move its storage, which would
    // invalidate iterators but not an index.
    const auto destroyDoomed = [&state] {
        // By index: what the hooks destroy goes in the same pass.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (size_t i = 0; i < state.doomed.size(); ++i) DestroyImmediate(state.doomed[i]);
        state.doomed.clear();
    };

    // Timed destructions that are due join the end of the same list and go in one pass with the
    // others.
    state.doomedLater.TakeDue(Time::now(), state.doomed);
    destroyDoomed();
    // The queue is emptied before the loop, so a load requested by a hook or a `done` callback
    // waits for the next EndFrame. Whatever one load dooms is destroyed before the next load
    // starts.
    for (const State::Load& load : std::exchange(state.pendingLoads, {})) {
        Replace(load.name, load.content);
        RunGuarded("finishing a scene load", nullptr, load.done);
        destroyDoomed();
    }
}

void Destroy(Handle<Object> object) {
    Destroy(object, 0);
}

void Destroy(Handle<Object> object, float delay) {
    Scene::DestroyLater(object, delay);
}

}  // namespace vuror::platform
