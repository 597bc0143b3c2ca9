#pragma once

// The GL copies of textures and geometry. Private to the GL device, which owns them all.

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/Geometry.h"
#include "platform/render/device/DeviceResource.h"

namespace vuror::platform {

class Texture;

/// Keeps one `Copy` for each resource, for as long as the resource lives.
template <class Copy>
class GlCopies {
public:
    Copy& Of(const DeviceResource& resource) {
        const auto [place, isNew] = entries_.try_emplace(resource.identity().get());
        if (isNew) place->second.source = resource.identity();
        return place->second.copy;
    }

    void FreeOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        // Also keeps the key's address from being given to another resource.
        std::weak_ptr<uint64_t> source;
        Copy copy;
    };
    std::unordered_map<const void*, Entry> entries_;
};

class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Binds it to the active unit, bringing it up to date first.
    void Bind(const Texture& texture);
    /// Of a render texture that has been bound.
    GLuint framebuffer() const { return framebuffer_; }

private:
    void Upload(const Image& image);
    void MakeTarget(const Texture& texture);

    GLuint name_ = 0;
    GLuint framebuffer_ = 0;
    GLuint depthBuffer_ = 0;
    uint64_t revision_ = 0;
};

class GlGeometry {
public:
    GlGeometry();
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    /// Draws the ranges in one call, bringing the copy up to date first.
    void Draw(const GeometryBuffer& buffer, std::span<const IndexRange> ranges);

private:
    enum Buffer { kVertices, kSkin, kIndices, kGatheredIndices, kBufferCount };

    void Upload(const Geometry& geometry);

    GLuint layout_ = 0;
    GLuint buffers_[kBufferCount]{};
    uint64_t revision_ = 0;
    std::vector<uint32_t> gathered_;
};

}  // namespace vuror::platform
