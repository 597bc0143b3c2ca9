#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Asset.h"
#include "platform/render/Image.h"
#include "platform/render/device/DeviceResource.h"

namespace vuror::platform {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

struct TextureSampling {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    /// Render textures have none.
    bool mipmaps = false;
};

/// A picture that materials can show; an asset. It keeps its pixels in main memory too, where they can be written and
/// read back; what is written shows only after `Upload`. (0, 0) is the bottom left. One decoded from a file while
/// nothing draws keeps the file instead, a fraction of the size, and decodes it again when its pixels are first wanted.
///
///     auto mist = MakeAsset<Texture>("mist", Image(33, 19, PixelFormat::Alpha));
class Texture : public Asset {
public:
    explicit Texture(Image image, TextureSampling sampling = {});

    /// From a PNG or JPEG file. One whose sides are powers of two repeats and has mipmaps; any other is taken for a
    /// picture to be shown whole, and has neither. Throws std::runtime_error with the reason.
    static AssetRef<Texture> Decode(std::string name, std::string_view file);
    /// The shared "white", "black", "clear" or "noise" texture; null for another name.
    static AssetRef<Texture> Stock(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }
    const TextureSampling& sampling() const { return sampling_; }
    void SetSampling(const TextureSampling& sampling);

    /// As last written, uploaded or not. A render texture reads as clear.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Upload();
    /// Takes the size and pixels of a PNG or JPEG file. False, changing nothing, when it is none.
    bool LoadImage(std::string_view file);
    /// Writing and uploading in one, without the copy that keeps the two apart. The size must stay.
    Image& Repaint();

    /// For the device. A render texture has no image.
    const Image* uploadedImage() const;
    const DeviceResource& resource() const { return resource_; }

protected:
    Texture(int width, int height, TextureSampling sampling);

private:
    void KeepOnlyFile(std::string_view file);
    /// Brings back the pixels of a texture that kept only its file.
    void Unpack() const;

    int width_;
    int height_;
    TextureSampling sampling_;
    // One and the same image except between a write and its upload. Both are null, and the file is set, while the
    // pixels wait in their file.
    mutable std::shared_ptr<Image> written_;
    mutable std::shared_ptr<Image> uploaded_;
    mutable std::shared_ptr<const std::string> file_;
    DeviceResource resource_;
};

}  // namespace vuror::platform
