/*
 * Checks that a texture decoded while no graphics device is set works like any other once a device
 * is back. PNG data is made from stripes of colour, decoded without a device, and then read,
 * written, drawn or replaced.
 */
#include "platform/render/DrawingTest.h"
#include "platform/render/FrameDrawer.h"

namespace vuror::platform {
namespace {

struct TextureTest : DrawingTest {
    static std::string PngOf(std::vector<Color> colors) {
        return Stripes(std::move(colors))->uploadedImage()->EncodePng();
    }

    /// As a client without output reads it: no device draws while it is decoded.
    static AssetRef<Texture> DecodeUndrawn(std::vector<Color> colors) {
        // The device is fetched before it is taken away, so that it can be put back before
        // anything is drawn.
        GraphicsDevice& device = Graphics::device();
        Global<FrameDrawer>().SetDevice(nullptr);
        const AssetRef<Texture> texture = Texture::Decode("stripes.png", PngOf(std::move(colors)));
        Global<FrameDrawer>().SetDevice(&device);
        // Without point filtering, the two texels would blend across the quad and the colours
        // below would not match.
        texture->SetSampling({.filter = TextureFilter::Point});
        return texture;
    }
};

TEST_F(TextureTest, APictureDecodedWhileNothingDrawsIsReadWrittenAndShownAsAnyOther) {
    const AssetRef<Material> left = Put(Paint(kWhite), {-2, 0, 0})->sharedMaterial();
    const AssetRef<Material> right = Put(Paint(kWhite), {2, 0, 0})->sharedMaterial();
    const AssetRef<Texture> shown = DecodeUndrawn({kRed, kGreen});
    EXPECT_EQ(shown->width(), 2);
    // The pixels must be readable before the texture has been drawn even once.
    EXPECT_EQ(shown->Pixel(1, 0), kGreen);
    left->SetMainTexture(shown);

    const AssetRef<Texture> written = DecodeUndrawn({kRed, kGreen});
    // Here the first use is a write, so the upload has to carry the changed pixel together with
    // the decoded ones.
    written->SetPixel(0, 0, kBlue);
    written->Upload();
    right->SetMainTexture(written);
    Image picture = Draw();
    EXPECT_THAT(At(picture, {-2.5f, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(At(picture, {-1.5f, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(At(picture, {1.5f, 0, 0}), LooksLike(kBlue));

    const AssetRef<Texture> replaced = DecodeUndrawn({kRed, kGreen});
    // The new picture has another width, so the size must follow and not only the pixels.
    ASSERT_TRUE(replaced->LoadImage(PngOf({kBlue, kBlue, kWhite})));
    EXPECT_EQ(replaced->width(), 3);
    EXPECT_EQ(replaced->Pixel(0, 0), kBlue);
    // A failed load must leave the former picture as it was.
    EXPECT_FALSE(replaced->LoadImage("not a picture"));
    EXPECT_EQ(replaced->Pixel(2, 0), kWhite);
}

}  // namespace
}  // namespace vuror::platform
