#pragma once
// Loads that finish in a later frame. They are served in order at the start of a frame, a few in each, so the frame on
// which one finishes depends only on what was asked for and never on the speed of the machine. A request is served
// whether or not its asker still holds it.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Asset.h"
#include "platform/scene/Routine.h"

namespace vuror::platform {

class Bundle;

class LoadRequest : public Request {
public:
    bool isDone() const override { return isDone_; }
    float progress() const { return isDone_ ? 1.0f : 0.0f; }
    void Finish() { isDone_ = true; }

private:
    bool isDone_ = false;
};

class BundleRequest final : public LoadRequest {
public:
    /// Hears the bundle, or null after a failure, before any waiting routine goes on.
    using Listener = std::function<void(Handle<Bundle>)>;

    BundleRequest(std::string path, Listener listener) : path_(std::move(path)), listener_(std::move(listener)) {}

    /// Opens the file now, unless that has been done.
    void Complete();
    /// Whether the file opened, even if the bundle has been closed since.
    bool succeeded() const { return bundle.raw().isSet(); }

    /// Null until it is done, and after a failure.
    Handle<Bundle> bundle;

private:
    std::string path_;
    Listener listener_;
};

struct AssetRequest final : LoadRequest {
    /// Null until it is done, and after a failure.
    AssetRef<Asset> asset;
};

class LoadQueue {
public:
    static constexpr int kJobsPerFrame = 8;

    static void Add(std::function<void()> job);
};

/// Destroys the assets that nobody holds, once this frame is over.
std::shared_ptr<LoadRequest> ReleaseUnreferencedAssets();

}  // namespace vuror::platform
