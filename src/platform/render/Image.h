#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

/// A colour at the 8 bits a channel that vertices and images store.
struct PackedColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    /// Channels are clamped to 0…1.
    PackedColor(const Color& color);
    Color Unpacked() const;
    bool operator==(const PackedColor&) const = default;
};

/// An `Alpha` pixel reads as white with its one channel as the alpha.
enum class PixelFormat { Rgba, Alpha };

/// Pixels in main memory, as a plain value. (0, 0) is the bottom left.
class Image {
public:
    static constexpr int kMaxSize = 8192;

    Image() = default;
    /// All channels start at 0. Throws std::invalid_argument for a size outside 1…kMaxSize.
    Image(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads PNG or JPEG. Throws std::runtime_error with the reason.
    static Image Decode(std::string_view file);
    std::string EncodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    int channels() const { return format_ == PixelFormat::Rgba ? 4 : 1; }

    /// Outside the image, reading gives the nearest edge pixel and writing does nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);

    /// Rows follow each other without padding.
    uint8_t* Row(int y) { return bytes_.data() + static_cast<size_t>(y) * width_ * channels(); }
    const uint8_t* Row(int y) const { return bytes_.data() + static_cast<size_t>(y) * width_ * channels(); }

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba;
    std::vector<uint8_t> bytes_;
};

}  // namespace vuror::platform
