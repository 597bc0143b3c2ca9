/*
 * Stores pixels bottom row first and converts them to and from image files, whose rows run from
 * the top. Decode and EncodePng both turn the rows over, so a round trip keeps the picture
 * upright. Colours pass through PackedColor on the way in and are divided by 255 on the way out.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace vuror::platform {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The negated test also sends NaN to 0,
// which a plain value <= 0 would let through to the cast.
uint8_t PackChannel(float value) {
    if (!(value > 0)) return 0;
    return static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings): positive
}

// The decoder knows many more formats, which content from a server has no reason to reach.
bool IsPngOrJpeg(std::string_view file) {
    return file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8");
}

}  // namespace

PackedColor::PackedColor(const Color& color)
    : r(PackChannel(color.r)), g(PackChannel(color.g)), b(PackChannel(color.b)), a(PackChannel(color.a)) {}

Color PackedColor::Unpacked() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Both sides are checked before the allocation, so a negative size never reaches the
// multiplication.
Image::Image(int width, int height, PixelFormat format) : width_(width), height_(height), format_(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
        throw std::invalid_argument(fmt::format("an image cannot be {} x {}", width, height));
    }
    bytes_.resize(static_cast<size_t>(width) * height * channels());
}

Image Image::Decode(std::string_view file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    // The decoder takes an int length, so a longer file is cut to INT_MAX bytes rather than
    // wrapping to a negative number.
    const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
    int width = 0, height = 0, channels = 0;
    // Only the header is read here, which lets the size limit below reject a huge picture before
    // memory is spent on its pixels.
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
        throw std::runtime_error("not a PNG or JPEG image");
    }
    if (std::max(width, height) > kMaxSize) throw std::runtime_error("the image is too large");

    // Four channels are requested whatever the file holds, to match the Rgba image that receives
    // the rows. The pointer frees the decoder's buffer even if making that image throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) throw std::runtime_error("the image is damaged");

    Image image(width, height);
    const size_t stride = static_cast<size_t>(width) * image.channels();
    // File row 0 is the top, so it goes to image row height - 1.
    for (int y = 0; y < height; ++y) std::memcpy(image.Row(height - 1 - y), pixels.get() + y * stride, stride);
    return image;
}

std::string Image::EncodePng() const {
    std::string file;
    // An empty image has no last row to point at, so it gives an empty string.
    if (bytes_.empty()) return file;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // Starts at the top row and steps backwards through memory: a 2-pixel-wide Rgba image has a
    // stride of -8 bytes.
    stbi_write_png_to_func(append, &file, width_, height_, channels(), Row(height_ - 1), -width_ * channels());
    return file;
}

Color Image::Pixel(int x, int y) const {
    // Clamping needs at least one row and column, so an empty image answers transparent black
    // first.
    if (bytes_.empty()) return {0, 0, 0, 0};
    const uint8_t* pixel = Row(std::clamp(y, 0, height_ - 1)) + std::clamp(x, 0, width_ - 1) * channels();
    if (format_ == PixelFormat::Alpha) return {1, 1, 1, pixel[0] / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, const Color& color) {
    // An empty image has width and height 0, so this rejects all writes to it as well.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const PackedColor packed(color);
    uint8_t* pixel = Row(y) + x * channels();
    if (format_ == PixelFormat::Alpha) {
        pixel[0] = packed.a;
    } else {
        // Relies on PackedColor being exactly the four bytes r, g, b, a, in the order in which
        // Rgba pixels are stored.
        std::memcpy(pixel, &packed, sizeof packed);
    }
}

void Image::Fill(const Color& color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
    }
}

}  // namespace vuror::platform
