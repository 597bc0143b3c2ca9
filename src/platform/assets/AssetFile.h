#pragma once
// What a loader is handed: one file, and the way to the files it refers to. It lives for the length of the load.
//
// A loader must fetch all it needs before it returns, because that is how the packer learns what the file depends on.
// It reports a fault by throwing anything; the file's name is added to the message.

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/ContentError.h"
#include "platform/base/Value.h"

namespace vuror::platform {

class AssetLibrary;

class AssetFile {
public:
    AssetFile(AssetLibrary& library, std::string path, Bytes bytes);

    /// The content path: "art/Knight.glb".
    const std::string& path() const { return path_; }
    /// What the asset should be called: "Knight".
    std::string name() const;
    const Bytes& bytes() const { return bytes_; }
    Value Json() const;
    /// The JSON of the file beside this one that has ".settings" added to its name; Nil when there is none. It is for
    /// formats that cannot carry options of their own, such as images.
    Value Settings();

    /// The asset at a content path, or at "path#part". "./" and "../" count from this file's folder. Throws when it is
    /// missing or malformed, naming this file and the line where the reference is written.
    AssetRef<Asset> Resolve(std::string_view reference);
    /// The same for a JSON member, which is the path or {"asset": path}. Nil gives null; another class throws.
    template <class T>
    AssetRef<T> Load(const Value& reference) {
        if (reference.isNull()) return nullptr;
        const std::string& target = PathIn(reference);
        if (AssetRef<T> asset = Resolve(target).template As<T>()) return asset;
        throw ContentError(target, "is the wrong kind of asset here");
    }

    /// The bytes of another file, named as for `Resolve`. Throws when it is missing.
    Bytes Read(std::string_view reference);
    std::optional<Bytes> TryRead(std::string_view reference);

    /// Offers an asset inside this file as "path#name". Of two parts with one name the first keeps it.
    void AddPart(std::string name, AssetRef<Asset> part);

    AssetLibrary& library() const { return library_; }

private:
    friend class AssetLibrary;

    static const std::string& PathIn(const Value& reference);
    /// "path:line" of the reference's first quoted appearance in a text file, or the path alone.
    std::string WhereWritten(std::string_view reference) const;

    AssetLibrary& library_;
    std::string path_;
    Bytes bytes_;
    std::vector<std::pair<std::string, AssetRef<Asset>>> parts_;
};

}  // namespace vuror::platform
