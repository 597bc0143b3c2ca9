#pragma once
// What scene objects, components and assets share: a name, an instance id and a way to be destroyed.

#include <string>

#include "platform/base/Handle.h"

namespace vuror::platform {

class Object : public Tracked {
public:
    Object();

    /// Unique, and rising in the order of creation.
    int instanceId() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    std::string Describe() const override;

protected:
    /// Runs its last hooks, expires it and hands its memory to `ReleaseAfterFrame`.
    virtual void DestroyNow() = 0;

private:
    friend void DestroyImmediate(Handle<Object> object);

    int instanceId_;
};

/// Destroys a scene object with all below it, a component or an asset, at once. A null handle is harmless.
void DestroyImmediate(Handle<Object> object);

/// Keeps a destroyed object's memory until the frame is over, so that `this` stays valid in any running call.
void ReleaseAfterFrame(std::unique_ptr<Tracked> destroyed);
/// For the frame loop.
void ReleaseDestroyedObjects();

}  // namespace vuror::platform
