#pragma once
// Content tools: writing the sound, particle-control and delayed-destroy set-up of an effect template to a JSON text
// and building it back onto an object. Nothing in the game calls them.
//
// The text is an array of records, each an object whose "key" names its kind by a class name. The transform record
// holds the rotation as the quaternion text "(x, y, z, w)"; three numbers are also read, as Euler degrees.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace vuror {

class SerializePrefab {
public:
    explicit SerializePrefab(Handle<SceneObject> gameObject_) : gameObject(gameObject_) {}
    virtual ~SerializePrefab() = default;

    virtual std::optional<std::string> ToJson() const { return std::nullopt; }
    virtual void LoadJson(std::string_view /*jString*/) {}
    std::optional<std::string> name() const;

    Handle<SceneObject> gameObject;
};

class SerializeActorPrefab : public SerializePrefab {
public:
    using SerializePrefab::SerializePrefab;
};

class SerializeEffectPrefab : public SerializePrefab {
public:
    using SerializePrefab::SerializePrefab;

    std::optional<std::string> ToJson() const override;
    /// Adds the components of the records to the object on every call. A malformed text logs an error and changes
    /// nothing.
    void LoadJson(std::string_view jString) override;
};

}  // namespace vuror
