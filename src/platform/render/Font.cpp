/*
 * Rasterises glyphs with FreeType when they are first asked for, packs them into one square alpha
 * texture and remembers where they went. GetGlyph makes sure of the texture, looks in the cache,
 * and otherwise measures, renders and stores. FreeType loads every character into the face's
 * single glyph slot, so a result must be used before the next load. When the texture is full,
 * everything in it is dropped and the revision rises; the advances are kept, as they don't depend
 * on the texture.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/assets/BuiltinResources.h"
#include "platform/base/Failure.h"
#include "platform/os/Files.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kSystemFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kTextureSize = 2048;
// Clear texels round each glyph, so that filtering never reaches its neighbour.
constexpr int kGap = 2;
constexpr float kFreeTypeUnit = 1.0f / 64;
// Light hinting snaps only heights: small text stays crisp and widths scale evenly.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

struct DefaultFont {
    AssetRef<Font> font;
    bool isMissing = false;
};

/// Hands out room in the texture, in rows of about one height.
class ShelfPacker {
public:
    std::optional<glm::ivec2> Take(int width, int height) {
        constexpr int kHeightStep = 8;
        width += kGap;
        // Heights are rounded up to steps of 8 so that similar glyphs share a row: 13 gives 13 + 2
        // + 7 = 22, cut down to 16, and 15 gives 24.
        height = (height + kGap + kHeightStep - 1) / kHeightStep * kHeightStep;
        auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& candidate) {
            return candidate.height == height && candidate.used + width <= kTextureSize;
        });
        if (shelf == shelves_.end()) {
            // Fails when no row is left below, or when the glyph is too wide even for an empty
            // row.
            if (top_ + height > kTextureSize || kGap + width > kTextureSize) return std::nullopt;
            shelf = shelves_.insert(shelf, {std::exchange(top_, top_ + height), height, kGap});
        }
        return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
    }

private:
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves_;
    int top_ = kGap;
};

int ValidSize(int size) {
    return Clamp(size, 1, Font::kMaxSize);
}

uint64_t KeyOf(char32_t character, int size) {
    // The size is clamped first, so 300 and 256 share one entry. It is never negative, so widening
    // it can't spill into the character's bits.
    return uint64_t{character} << 32 | ValidSize(size);
}

}  // namespace

struct Font::State {
    // This frees the face along with the library. The face reads from the file's bytes, which are
    // destroyed only after this body has run.
    ~State() { FT_Done_FreeType(library); }

    /// Into the face's glyph slot.
    bool Load(char32_t character, int size, FT_Int32 flags) {
        return FT_Set_Pixel_Sizes(face, 0, ValidSize(size)) == 0 && FT_Load_Char(face, character, flags) == 0;
    }

    void Wipe() {
        glyphs.clear();
        packer = {};
        ++revision;
        if (texture) texture->Repaint() = Image(kTextureSize, kTextureSize, PixelFormat::Alpha);
    }

    /// Copies the slot's bitmap into the texture, with a clear texel all round for a soft edge at any scale.
    void Store(Glyph& glyph) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        // A blank such as the space leaves with empty rectangles, and GetGlyph still caches it
        // with its advance.
        if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
        std::optional<glm::ivec2> place = packer.Take(width, height);
        if (!place) {
            // Wiping leaves FreeType's slot alone, so the bitmap is still there for the second
            // try. The new glyph enters the cache only after this method, so it isn't lost either.
            Wipe();
            place = packer.Take(width, height);
        }
        if (!place) return;

        Image& image = texture->Repaint();
        for (int row = 0; row < height; ++row) {
            // The bitmap's rows run from the top down and the texture's from the bottom up, so row
            // 0 goes to the highest line. The pitch may be larger than the width.
            std::memcpy(image.Row(place->y + height - 1 - row) + place->x, bitmap.buffer + row * bitmap.pitch, width);
        }
        // Both rectangles grow by one texel on each side, into the gap that the packer left. A
        // bitmap 10 wide with its left edge at 1 gets a box from 0 that is 12 wide.
        const Vec2 size(width + 2, height + 2);
        const Vec2 corner(face->glyph->bitmap_left - 1, face->glyph->bitmap_top - height - 1);
        const Vec4 uv = Vec4(Vec2(*place - 1), size) / static_cast<float>(kTextureSize);
        glyph.box = {corner.x, corner.y, size.x, size.y};
        glyph.uv = {uv.x, uv.y, uv.z, uv.w};
    }

    Bytes file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    AssetRef<Texture> texture;
    ShelfPacker packer;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> advances;
    int revision = 0;
};

Font::Font(Bytes file) : state_(std::make_unique<State>()) {
    state_->file = std::move(file);
    // FreeType doesn't copy the memory it is given, so the bytes are moved into the state first
    // and must stay unchanged there.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(state_->file.data());
    if (FT_Init_FreeType(&state_->library) != 0 ||
        FT_New_Memory_Face(state_->library, bytes, std::ssize(state_->file), 0, &state_->face) != 0 ||
        !FT_IS_SCALABLE(state_->face) || state_->face->units_per_EM == 0) {
        throw std::runtime_error("not an outline font");
    }
}

Font::~Font() = default;

AssetRef<Font> Font::Default() {
    DefaultFont& known = Global<DefaultFont>();
    // A failed search is remembered too, so that later calls neither read the disk nor report the
    // error again.
    if (known.font || known.isMissing) return known.font;

    known.font = BuiltinResources::Load<Font>(BuiltinResources::kFontFile);
    if (known.font) return known.font;
    known.isMissing = !RunGuarded("loading the default font", nullptr,
                                  [&] { known.font = MakeAsset<Font>("Default", ReadWholeFile(kSystemFontFile)); });
    return known.font;
}

Glyph Font::GetGlyph(char32_t character, int size) {
    // This must come before the lookup: if the texture was destroyed, it clears the glyphs whose
    // places were in it.
    texture();
    const uint64_t key = KeyOf(character, size);
    if (const auto known = state_->glyphs.find(key); known != state_->glyphs.end()) return known->second;

    // The advance is measured first because it loads into the same slot that the rendering below
    // fills.
    Glyph glyph{.advance = Advance(character, size)};
    if (state_->Load(character, size, kLoadFlags | FT_LOAD_RENDER)) state_->Store(glyph);
    return state_->glyphs[key] = glyph;
}

float Font::Advance(char32_t character, int size) {
    // The entry is made before loading, so a character that fails to load keeps an advance of 0
    // and isn't tried again.
    const auto [entry, isNew] = state_->advances.try_emplace(KeyOf(character, size), 0.0f);
    if (isNew && state_->Load(character, size, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        // FreeType counts in 1/64 pixel: 655 is 10.23 and becomes 10, which keeps the pen on whole
        // pixels.
        entry->second = std::round(static_cast<float>(state_->face->glyph->advance.x) * kFreeTypeUnit);
    }
    return entry->second;
}

LineMetrics Font::Metrics(int size) const {
    const auto* face = state_->face;
    // Font units become pixels: at size 20 with 1000 units to the em, an ascender of 880 gives
    // 17.6, rounded to 18.
    const float scale = static_cast<float>(ValidSize(size)) / face->units_per_EM;
    return {std::round(face->ascender * scale), std::round(-face->descender * scale)};
}

const AssetRef<Texture>& Font::texture() {
    if (state_->texture) return state_->texture;
    // Someone may have destroyed the one that held the glyphs.
    if (!state_->glyphs.empty()) state_->Wipe();
    return state_->texture = MakeAsset<Texture>(name(), Image(kTextureSize, kTextureSize, PixelFormat::Alpha),
                                                TextureSampling{.wrap = TextureWrap::Clamp});
}

int Font::revision() const {
    return state_->revision;
}

}  // namespace vuror::platform
