#pragma once
// One atlas, bitmap font or texture of the scripted panel loader, by name. `LuaPanelManager` keeps the records.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/TypeInfo.h"
#include "platform/scene/Behaviour.h"
#include "scripting/panel/PanelHooks.h"

namespace vuror {

class AtlasDownloadInfo : public Tracked, public std::enable_shared_from_this<AtlasDownloadInfo> {
public:
    /// Gets null when the load has failed.
    using Completed = Delegate<void(Handle<Object>)>;

    /// Counts destroyed assets, and starts again at `WhenUnloadUnusedAsset`.
    static inline int UnloadObjectCount = 0;
    static constexpr int WhenUnloadUnusedAsset = 8;

    explicit AtlasDownloadInfo(std::string name);

    /// Starts the load on `host` unless it has begun, and waits for it when there is a callback. `kind` is a component
    /// class or the texture class. Waiting callbacks run latest first.
    Routine Request(Handle<Behaviour> host, const TypeInfo* kind, Completed completed);
    /// Makes it finished, with that object.
    void Provide(Handle<Object> object);
    /// Destroys what it has loaded; the next request asks the provider again.
    void Unload();

    bool IsDone() const { return done; }
    bool IsUnLoad() const { return !atlasCtrlConfig || atlasCtrlConfig->Unload; }
    template <class T>
    Handle<T> GetAtlas() const {
        return atlas.As<T>();
    }

    std::shared_ptr<void> Share() override { return shared_from_this(); }

private:
    Routine Load(const TypeInfo* kind);
    void PushAction();

    std::string atlasName;
    std::optional<AtlasCtrlConfig> atlasCtrlConfig;
    bool inited = false;
    bool done = false;
    RoutineHandle loading_;
    Handle<Object> atlas;
    /// Keeps a texture or template from being released as unreferenced.
    std::shared_ptr<void> atlasShare_;
    std::vector<Completed> actions;
};

}  // namespace vuror
