/*
 * Keeps a texture's pixels through three states: waiting in their encoded file, held in one image
 * that is both written and uploaded, or split in two between a write and its upload. Access to the
 * pixels first unpacks a waiting file, and the first write after an upload makes the copy that
 * splits the images. Uploading joins them again and marks the device resource as changed. A render
 * texture has neither image nor file, which is how the methods here recognise it.
 */
#include "platform/render/Texture.h"

#include <bit>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/render/FrameDrawer.h"

namespace vuror::platform {
namespace {

struct StockTextures {
    std::map<std::string, AssetRef<Texture>, std::less<>> byName;
};

Image SolidImage(Color color) {
    Image image(1, 1);
    image.Fill(color);
    return image;
}

/// Smooth random values that tile, with a lattice of `cells` a side.
class NoiseLayer {
public:
    explicit NoiseLayer(int cells) : cells_(cells), lattice_(cells * cells) {
        // The fixed seed gives the same lattice, and so the same noise, on every run.
        std::minstd_rand random(cells);
        for (float& value : lattice_) value = static_cast<float>(random() % 256) / 255;
    }

    float At(Vec2 uv) const {
        const Vec2 point = uv * static_cast<float>(cells_);
        const glm::ivec2 cell(point);
        // Smoothstep flattens the blend at both ends of a cell, which hides the creases that a
        // linear blend would show along the lattice.
        const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        const auto row = [&](int y) { return Lerp(Corner(cell.x, y), Corner(cell.x + 1, y), blend.x); };
        return Lerp(row(cell.y), row(cell.y + 1), blend.y);
    }

private:
    // Indices wrap, so with 8 cells corner 8 is corner 0 again and the right edge runs into the
    // left without a seam. They must not be negative.
    float Corner(int x, int y) const { return lattice_[y % cells_ * cells_ + x % cells_]; }

    int cells_;
    std::vector<float> lattice_;
};

Image NoiseImage() {
    constexpr int kSize = 64;
    const NoiseLayer coarse(8), fine(16);
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(kSize);
            const float value = 0.75f * coarse.At(uv) + 0.25f * fine.At(uv);
            image.SetPixel(x, y, {value, value, value, 1});
        }
    }
    return image;
}

std::optional<Image> StockImage(std::string_view name) {
    if (name == "white") return SolidImage(kWhite);
    if (name == "black") return SolidImage(kBlack);
    if (name == "clear") return SolidImage(kClear);
    if (name == "noise") return NoiseImage();
    return std::nullopt;
}

}  // namespace

Texture::Texture(Image image, TextureSampling sampling) : Texture(image.width(), image.height(), sampling) {
    if (image.width() == 0) throw std::invalid_argument("a texture needs pixels");
    uploaded_ = written_ = std::make_shared<Image>(std::move(image));
}

Texture::Texture(int width, int height, TextureSampling sampling)
    : width_(width), height_(height), sampling_(sampling) {}

AssetRef<Texture> Texture::Decode(std::string name, std::string_view file) {
    Image image = Image::Decode(file);
    // A picture of 64 by 32 repeats and gets mipmaps; one of 100 by 64 is clamped and gets none.
    const bool tiles = std::has_single_bit<unsigned>(image.width()) && std::has_single_bit<unsigned>(image.height());
    const TextureSampling sampling{.wrap = tiles ? TextureWrap::Repeat : TextureWrap::Clamp, .mipmaps = tiles};
    AssetRef<Texture> texture = MakeAsset<Texture>(std::move(name), std::move(image), sampling);
    // The whole file was decoded all the same, so that a damaged one fails here, where it is loaded.
    FrameDrawer* drawer = ExistingGlobal<FrameDrawer>();
    if (!drawer || !drawer->device().producesPixels()) texture->KeepOnlyFile(file);
    return texture;
}

void Texture::KeepOnlyFile(std::string_view file) {
    // The view belongs to the caller, so the bytes are copied. The size, already set from the
    // decoded image, stays valid without the pixels.
    file_ = std::make_shared<const std::string>(file);
    written_ = uploaded_ = nullptr;
}

void Texture::Unpack() const {
    if (!file_) return;
    // Decoding comes before the file is dropped, so if it throws, the texture is still waiting as
    // before.
    uploaded_ = written_ = std::make_shared<Image>(Image::Decode(*file_));
    file_ = nullptr;
}

const Image* Texture::uploadedImage() const {
    Unpack();
    return uploaded_.get();
}

AssetRef<Texture> Texture::Stock(std::string_view name) {
    auto& made = Global<StockTextures>().byName;
    if (const auto found = made.find(name); found != made.end() && found->second) return found->second;
    std::optional<Image> image = StockImage(name);
    if (!image) return nullptr;
    // The table owns the texture, and later callers get the same one; painting it changes it for
    // all of them.
    return made[std::string(name)] = MakeAsset<Texture>(std::string(name), std::move(*image));
}

void Texture::SetSampling(const TextureSampling& sampling) {
    sampling_ = sampling;
    resource_.MarkChanged();
}

Color Texture::Pixel(int x, int y) const {
    Unpack();
    return written_ ? written_->Pixel(x, y) : kClear;
}

void Texture::SetPixel(int x, int y, const Color& color) {
    Unpack();
    if (!written_) return;
    // While both pointers share one image, a write would reach the uploaded pixels too. The first
    // write splits them, and further ones go to the same copy until the upload.
    if (written_ == uploaded_) written_ = std::make_shared<Image>(*uploaded_);
    written_->SetPixel(x, y, color);
}

void Texture::Upload() {
    if (written_ != uploaded_) Repaint();
}

bool Texture::LoadImage(std::string_view file) {
    if (!written_ && !file_) return false;
    try {
        // The pointer is assigned only once decoding has succeeded, so a failure leaves the old
        // pixels and size in place.
        written_ = std::make_shared<Image>(Image::Decode(file));
    } catch (const std::runtime_error&) {
        return false;
    }
    // The old file must go before the upload, which unpacks any file that is set and would put its
    // pixels over the new ones.
    file_ = nullptr;
    width_ = written_->width();
    height_ = written_->height();
    Upload();
    return true;
}

// Earlier writes that were not uploaded are included. The mark is set before the caller paints, so
// the reference is for use at once: later writes through it reach the uploaded image but set no
// new mark.
Image& Texture::Repaint() {
    Unpack();
    if (!written_) throw std::logic_error("a render texture cannot be painted");
    uploaded_ = written_;
    resource_.MarkChanged();
    return *written_;
}

}  // namespace vuror::platform
