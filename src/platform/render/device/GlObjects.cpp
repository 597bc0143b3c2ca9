/*
 * Keeps the GL side of textures and geometry in step with the objects they are copied from. Each
 * copy remembers the revision it last took over and uploads again only when the source's has
 * moved, at the moment it is bound or drawn. Render textures have no image; they get storage and a
 * framebuffer instead. A GL context must be current throughout, destructors included.
 */
#include "platform/render/device/GlObjects.h"

#include <cstddef>

#include "platform/render/RenderTexture.h"

namespace vuror::platform {
namespace {

struct Attribute {
    GLuint location;
    GLint size;
    GLenum type;
    size_t offset;
};

// The locations are a contract with the vertex shader's inputs, as are the two bone locations
// below.
constexpr Attribute kVertexAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(Vertex, position)},
    {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, 2, GL_FLOAT, offsetof(Vertex, uv)},
    {3, 2, GL_FLOAT, offsetof(Vertex, lightmapUv)},
    {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
};
constexpr GLuint kBoneIndices = 5;
constexpr GLuint kBoneWeights = 6;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets so
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
    // Replaces the buffer's whole contents and leaves it bound. Upload depends on that, because
    // attribute pointers refer to the array buffer bound when they are set.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_DYNAMIC_DRAW);
}

// A mipmap filter on an uploaded image that has only its base level would make the texture
// incomplete, and it would sample as black.
GLint MinifyFilter(const TextureSampling& sampling, bool hasMipmaps) {
    if (sampling.filter == TextureFilter::Point) return hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!hasMipmaps) return GL_LINEAR;
    return sampling.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

void ApplySampling(const TextureSampling& sampling, bool hasMipmaps) {
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyFilter(sampling, hasMipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

GlTexture::GlTexture() {
    glGenTextures(1, &name_);
}

GlTexture::~GlTexture() {
    // GL ignores the name 0, so a texture that was never a target needs no check.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &name_);
}

void GlTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name_);
    // Resources start at revision 1 and this copy at 0, so the first call passes this test and
    // fills the texture. The binding stands before it because callers need the texture bound
    // either way.
    if (revision_ == texture.resource().revision()) return;
    revision_ = texture.resource().revision();

    const Image* image = texture.uploadedImage();
    if (image) {
        Upload(*image);
    } else if (framebuffer_ == 0) {
        // Happens once. When the revision of a render texture moves later, only its sampling is
        // renewed.
        MakeTarget(texture);
    }
    const bool hasMipmaps = image && texture.sampling().mipmaps;
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(texture.sampling(), hasMipmaps);
}

void GlTexture::Upload(const Image& image) {
    const bool isAlpha = image.format() == PixelFormat::Alpha;
    // Alpha rows are tightly packed bytes. With GL's default alignment of 4, a row 3 pixels wide
    // would be read as 4 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, image.width(), image.height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    // An alpha image is stored in the red channel and read back as white with that alpha. The
    // other branch resets the swizzle, since the same texture may have held an alpha image before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isAlpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);
}

void GlTexture::MakeTarget(const Texture& texture) {
    // A target may first be met as the input of a draw into another.
    GLint current = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &current);
    glGenFramebuffers(1, &framebuffer_);
    // Only the draw binding is changed, and it is put back at the end, so the view being drawn
    // goes on unharmed.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);

    // A texture without an image has to be a RenderTexture for this cast to hold.
    const TargetKind kind = static_cast<const RenderTexture&>(texture).kind();
    if (kind == TargetKind::ShadowMap) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, texture.width(), texture.height());
        // Sampling then yields the result of a depth comparison instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, name_, 0);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width(), texture.height());
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    }
    if (kind == TargetKind::ColorAndDepth) {
        // This depth serves drawing only and is not sampled, so a renderbuffer is enough.
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }

    // New storage has undefined contents. The depth mask and clear colour are not restored;
    // BeginView and Draw set theirs after binding textures.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current);
}

GlGeometry::GlGeometry() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(kBufferCount, buffers_);
}

GlGeometry::~GlGeometry() {
    glDeleteBuffers(kBufferCount, buffers_);
    glDeleteVertexArrays(1, &layout_);
}

// The vertex array must be bound already, since it records the attribute setup and the index
// buffer.
void GlGeometry::Upload(const Geometry& geometry) {
    Fill(GL_ARRAY_BUFFER, buffers_[kVertices], geometry.vertices);
    for (const Attribute& attribute : kVertexAttributes) {
        glEnableVertexAttribArray(attribute.location);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute.location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex), Offset(attribute.offset));
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices], geometry.indices);

    // Geometry may lose its skin between uploads, so the bone attributes are switched off
    // explicitly.
    if (geometry.skin.empty()) {
        glDisableVertexAttribArray(kBoneIndices);
        glDisableVertexAttribArray(kBoneWeights);
        return;
    }
    Fill(GL_ARRAY_BUFFER, buffers_[kSkin], geometry.skin);
    glEnableVertexAttribArray(kBoneIndices);
    glEnableVertexAttribArray(kBoneWeights);
    glVertexAttribIPointer(kBoneIndices, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeights),
                           Offset(offsetof(BoneWeights, bones)));
    glVertexAttribPointer(kBoneWeights, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeights),
                          Offset(offsetof(BoneWeights, weights)));
}

void GlGeometry::Draw(const GeometryBuffer& buffer, std::span<const IndexRange> ranges) {
    glBindVertexArray(layout_);
    if (revision_ != buffer.resource().revision()) Upload(buffer.geometry());
    revision_ = buffer.resource().revision();

    // At least one range is required.
    IndexRange drawn = ranges.front();
    if (ranges.size() == 1) {
        // The vertex array remembers its index buffer, which may still be the gathered one from an
        // earlier draw.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices]);
    } else {
        // Separate ranges are copied into one list to keep to a single draw call: 6 indices from 0
        // and 3 from 30 become 9 from 0.
        gathered_.clear();
        for (const IndexRange& range : ranges) {
            const auto first = buffer.geometry().indices.begin() + range.first;
            gathered_.insert(gathered_.end(), first, first + range.count);
        }
        Fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[kGatheredIndices], gathered_);
        drawn = {0, static_cast<uint32_t>(gathered_.size())};
    }
    // GL takes the start in bytes, so a range starting at index 30 begins at byte 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn.count), GL_UNSIGNED_INT,
                   Offset(drawn.first * sizeof(uint32_t)));
}

}  // namespace vuror::platform
