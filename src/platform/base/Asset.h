#pragma once
// Assets, the counted references to them, and the store that owns them all, loaded or made at run time.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Global.h"
#include "platform/base/Object.h"

namespace vuror::platform {

class Asset : public Object {
public:
    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    std::shared_ptr<void> Share() override { return holders_; }
    bool isReferenced() const { return holders_.use_count() > 1; }

protected:
    /// Runs when the asset is destroyed, while references to it still resolve.
    virtual void OnUnload() {}

private:
    friend class AssetStore;
    void DestroyNow() final;

    std::string name_;
    std::shared_ptr<void> holders_ = std::make_shared<char>();
    size_t storeIndex_ = 0;
    bool unloading_ = false;
};

/// Keeps an asset from being released as unreferenced. It reads as null once the asset is destroyed regardless.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* asset) : handle_(asset), share_(asset ? asset->Share() : nullptr) {}
    AssetRef(T& asset) : AssetRef(&asset) {}
    AssetRef(Handle<T> asset) : AssetRef(asset.get()) {}
    template <detail::SameOrDerived<T> U>
    AssetRef(const AssetRef<U>& other) : AssetRef(static_cast<T*>(other.get())) {}

    T* get() const { return handle_.get(); }
    T* operator->() const { return &*handle_; }
    T& operator*() const { return *handle_; }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// An uncounted reference to the same asset.
    Handle<T> handle() const { return handle_; }
    operator Handle<Object>() const { return handle_; }

    /// Null when the asset is of another class.
    template <class U>
    AssetRef<U> As() const {
        return dynamic_cast<U*>(handle_.raw().Resolve());
    }

    bool operator==(const AssetRef& other) const { return handle_ == other.handle_; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Handle<T> handle_;
    std::shared_ptr<void> share_;
};

class AssetStore {
public:
    AssetStore();
    ~AssetStore();

    void Adopt(std::unique_ptr<Asset> asset);
    /// Destroys the assets that nobody holds, and those that only they held. Their memory goes at once, so call it
    /// from the frame loop, never from inside an asset. Returns how many went.
    size_t ReleaseUnreferenced();
    size_t size() const { return assets_.size(); }

private:
    friend class Asset;
    std::unique_ptr<Asset> Unload(Asset& asset);
    void DestroyAll();

    std::vector<std::unique_ptr<Asset>> assets_;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(std::string name, Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    asset->SetName(std::move(name));
    AssetRef<T> reference(*asset);
    Global<AssetStore>().Adopt(std::move(asset));
    return reference;
}

}  // namespace vuror::platform
