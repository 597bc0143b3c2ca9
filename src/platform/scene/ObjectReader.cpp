/*
 * Turns a parsed description of an object tree into a template. ReadTemplate makes the empty
 * template and hands its root to a TreeReader, which walks the description recursively, matching
 * inherited objects and components or adding new ones. Field values are queued on the way and set
 * after the walk, when any object they refer to exists. A ConversionError raised while an object
 * is read leaves as an ObjectFormatError with that object's path, and any exception destroys the
 * half-built template.
 */
#include "platform/scene/ObjectReader.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/base/TypeRegistry.h"
#include "platform/scene/Cloner.h"

namespace vuror::platform {
namespace {

// ReadObject rejects any key that is not listed here, so a misspelt member is reported instead of
// ignored. A new member needs an entry here as well as the code that reads it.
constexpr std::string_view kObjectMembers[] = {"name",     "tag",   "layer",    "active",     "position",
                                               "rotation", "scale", "template", "components", "children"};
/// Templates nest, so a few small files could otherwise describe more objects than there is memory for.
constexpr size_t kMostObjects = 100'000;

// Only a map with exactly one entry counts as a reference: {"asset": "a.wav"} does, while the same
// map with a second key is ordinary data. The result points at the text inside the value, so it
// must not outlive it.
const std::string* ReferencePath(const Value& value, std::string_view key) {
    const Value* path = value.isMap() && value.map().size() == 1 ? value.map().Find(key) : nullptr;
    return path && path->isText() ? &path->text() : nullptr;
}

// A missing list reads as an empty one. The span only borrows the elements from the description.
ValueSpan ListOrNothing(const ValueMap& description, std::string_view key) {
    const Value* list = description.Find(key);
    return list ? ValueSpan(list->list()) : ValueSpan();
}

/// Reads in two passes, the objects and then the fields, so that a field may refer to any object of the tree.
class TreeReader {
public:
    TreeReader(SceneObject& root, const AssetResolver& resolveAsset) : root_(root), resolveAsset_(resolveAsset) {}

    // Nothing is queued twice or reordered: fields are set in the order in which the walk met
    // their components, each under the path of its own object.
    void Read(const Value& description) {
        ReadObject(root_, description);
        for (const auto& [component, fields] : pendingFields_) {
            Within(component->object(), [this, target = component, &members = fields] { SetFields(*target, members); });
        }
    }

private:
    // ReadObject calls nest, and so do these handlers. ObjectFormatError does not derive from
    // ConversionError, so the innermost object's message passes through the outer levels
    // unchanged.
    template <class Work>
    static void Within(const SceneObject& object, Work work) {
        try {
            work();
        } catch (const ConversionError& error) {
            throw ObjectFormatError(fmt::format("object \"{}\": {}", object.path(), error.what()));
        }
    }

    void ReadObject(SceneObject& object, const Value& description) {
        Within(object, [&] {
            const ValueMap& members = description.map();
            for (const auto& [key, member] : members) {
                if (!std::ranges::count(kObjectMembers, key)) throw ConversionError("unknown member \"" + key + "\"");
            }
            // The order matters. The name comes first so that later errors show it in the path,
            // and the template comes before the rest so that the description's own members
            // override the copy and find its components and children. Properties precede children
            // because new children take over the layer.
            if (const Value* name = members.Find("name")) object.SetName(name->text());
            if (const Value* source = members.Find("template")) CopyTemplate(object, *source);
            ReadProperties(object, members);
            ReadComponents(object, ListOrNothing(members, "components"));
            ReadChildren(object, ListOrNothing(members, "children"));
        });
    }

    void CopyTemplate(SceneObject& object, const Value& reference) {
        const auto source = Resolve(reference, nullptr).As<AssetRef<Template>>();
        if (!source) throw ConversionError("\"template\" must name an asset");
        if (object.transform().childCount() > 0) throw ConversionError("an inherited object cannot take a template");
        // The source tree is counted before it is cloned, so the limit stops the work before the
        // memory is spent. With a template of 60,000 objects, the first use brings the count to
        // 60,000; a second would make it 120,000 and throws.
        objectCount_ += source->root()->Tree(Search::IncludeInactive).size();
        if (objectCount_ > kMostObjects) throw ConversionError("too many objects");
        Cloner cloner;
        cloner.Fill(object, *source->root());
        // The copied fields are set here, in the first pass, so the queued fields of the
        // description are applied later and win.
        cloner.CopyFields();
    }

    // A member that is absent leaves its property alone, which lets an inherited object keep what
    // its template gave it.
    static void ReadProperties(SceneObject& object, const ValueMap& members) {
        Transform& transform = object.transform();
        if (const Value* tag = members.Find("tag")) object.SetTag(tag->text());
        if (const Value* active = members.Find("active")) object.SetActive(active->boolean());
        if (const Value* position = members.Find("position")) transform.SetLocalPosition(position->As<Vec3>());
        if (const Value* rotation = members.Find("rotation")) transform.SetLocalRotation(rotation->As<Quat>());
        if (const Value* scale = members.Find("scale")) {
            transform.SetLocalScale(scale->isNumber() ? Vec3(scale->As<float>()) : scale->As<Vec3>());
        }
        // Names and numbers end in the same check: Mask gives 0 outside 0 to 31, so 31 is accepted
        // and 32 or -1 is rejected. Inherited children already exist here and change with the
        // object; a child described further down can still set its own layer.
        if (const Value* layer = members.Find("layer")) {
            const int index = layer->isText() ? Layers::Find(layer->text()) : layer->As<int>();
            if (Layers::Mask(index) == 0) throw ConversionError("unknown layer \"" + layer->ToText() + "\"");
            object.SetLayerOfTree(index);
        }
    }

    void ReadComponents(SceneObject& object, ValueSpan descriptions) {
        // Each match is taken out of this list, so an inherited component is used once. With one
        // inherited Hinge and two described, the first description changes it and the second adds
        // another. The class must be exactly the same; a derived one does not match.
        std::vector<Handle<Component>> inherited = object.GetComponents<Component>();
        for (const Value& description : descriptions) {
            const std::string className = description["class"].text();
            const TypeInfo* type = TypeRegistry::Instance().Find(className);
            // AddComponent would only log such a class and return null, so it is turned into an
            // error here.
            if (!type || !type->IsA(TypeOf<Component>()) || !type->makeTracked) {
                throw ConversionError("unknown component class \"" + className + "\"");
            }
            const auto same = std::ranges::find(inherited, type, [](auto component) { return &component->type(); });
            pendingFields_.emplace_back(same == inherited.end() ? object.AddComponent(*type) : *same, description);
            if (same != inherited.end()) inherited.erase(same);
        }
    }

    void ReadChildren(SceneObject& object, ValueSpan descriptions) {
        // Taken before any child is added, so two described children with the same new name become
        // two objects instead of the second changing the first.
        const std::vector<Handle<Transform>> inherited = object.transform().children();
        for (const Value& description : descriptions) {
            const std::string name = description["name"].ToText();
            const auto same = std::ranges::find(inherited, name, [](auto child) { return child->name(); });
            if (same != inherited.end()) {
                ReadObject((*same)->object(), description);
                continue;
            }
            const Handle<SceneObject> child = SceneObject::Create(name, object.transform());
            // Set before the child is read, so that its own "layer" member can override it.
            child->SetLayer(object.layer());
            ReadObject(*child, description);
        }
    }

    void SetFields(Component& component, const Value& description) {
        const TypeInfo& type = component.type();
        for (const auto& [key, value] : description.map()) {
            // ReadComponents has already used this key to choose the component, so it is not a
            // field.
            if (key == "class") continue;
            const FieldInfo* field = type.FindField(key);
            if (!field || !field->isStored()) throw ConversionError(type.name + " has no field \"" + key + "\"");
            field->Set(&component, Resolve(value, &component.object()));
        }
    }

    /// Replaces the references in a value by their targets.
    Value Resolve(const Value& value, SceneObject* holder) {
        // Object paths start at the root of the whole tree, not at the object that holds the
        // field.
        if (const std::string* path = ReferencePath(value, "object")) {
            const Handle<SceneObject> object = root_.Find(*path);
            if (!object) throw ConversionError("there is no object \"" + *path + "\"");
            return object;
        }
        if (const std::string* path = AssetReferencePath(value)) {
            // With an empty resolver every asset reference is reported as missing.
            const AssetRef<Asset> asset = resolveAsset_ ? resolveAsset_(*path) : nullptr;
            if (!asset) throw ConversionError("there is no asset \"" + *path + "\"");
            // The field may hold only a plain handle to the template's root.
            if (holder && asset.As<Template>()) holder->Pin(asset);
            return asset;
        }
        if (value.isList()) {
            ValueList list;
            // References may sit at any depth, so lists and maps are rebuilt with each element
            // resolved.
            for (const Value& element : value.list()) list.push_back(Resolve(element, holder));
            return list;
        }
        if (!value.isMap()) return value;
        ValueMap map;
        for (const auto& [key, member] : value.map()) map.Add(key, Resolve(member, holder));
        return map;
    }

    // Both references belong to the caller, so a reader must not outlive the ReadTemplate call
    // that makes it.
    SceneObject& root_;
    const AssetResolver& resolveAsset_;
    std::vector<std::pair<Handle<Component>, Value>> pendingFields_;
    size_t objectCount_ = 0;
};

}  // namespace

AssetRef<Template> ReadTemplate(const std::string& name, const Value& description, const AssetResolver& resolveAsset) {
    AssetRef<Template> made = Template::Create(name);
    try {
        TreeReader(*made->root(), resolveAsset).Read(description);
    } catch (...) {
        // The caller gets no handle when reading fails, so the partly filled template is destroyed
        // here before the same exception goes on.
        DestroyImmediate(made);
        throw;
    }
    return made;
}

const std::string* AssetReferencePath(const Value& value) {
    return ReferencePath(value, "asset");
}

}  // namespace vuror::platform
