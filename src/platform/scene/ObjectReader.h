#pragma once
// Builds a template from the JSON description of an object tree (docs/formats/objects.md):
//
//     {"name": "Door", "tag": "Map", "layer": "Ground", "active": true,
//      "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//      "template": {"asset": "models/door.glb"},
//      "components": [{"class": "Hinge", "speed": 2, "leaf": {"object": "Leaf"}, "creak": {"asset": "creak.wav"}}],
//      "children": [{"name": "Leaf"}]}
//
// {"object": path} is an object of this tree, by its path from the root ("" is the root); {"asset": path} is an asset.
// Where the field wants a component, the object or template stands for its first component of that class. With
// "template" the object starts as a copy of that one: components of a class it has, and children of a name it has,
// change those in place. A layer passes down to the children. A scene is such a tree whose root's children are the
// scene's roots.

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/base/Value.h"
#include "platform/scene/Template.h"

namespace vuror::platform {

class ObjectFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives the asset at a path, or null when there is none.
using AssetResolver = std::function<AssetRef<Asset>(const std::string& path)>;

/// The root is called `name` unless the description names it. Throws ObjectFormatError, naming the object and the
/// field, for anything malformed, unknown or missing.
AssetRef<Template> ReadTemplate(const std::string& name, const Value& description, const AssetResolver& resolveAsset);

/// The path in {"asset": path}; null for any other value.
const std::string* AssetReferencePath(const Value& value);

}  // namespace vuror::platform
