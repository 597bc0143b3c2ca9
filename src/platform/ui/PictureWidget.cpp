/*
 * Turns the one picture a subclass supplies into coloured quads over the widget's rectangle.
 * AddQuads applies the flips to the texture coordinates, then takes one of three routes: a partial
 * fill, up to nine slices or a single quad. Fills and slices work in fractions from the bottom
 * left, and Stretched maps them into both rectangle and texture, which keeps shape and image in
 * step.
 */
#include "platform/ui/PictureWidget.h"

#include <cmath>

namespace vuror::platform {
namespace {

using Fill = PictureWidget::Fill;

/// Cuts pieces, given in fractions of the whole, out of a picture that is stretched over a rectangle.
struct Stretched {
    Rect rect;
    Rect uv;
    Color color;

    // Also works for a negative width, which is how flips arrive: x 0.8 and width -0.6 put the
    // fraction 0.25 at 0.65.
    static Vec2 At(const Rect& whole, Vec2 fraction) {
        return {whole.x + whole.width * fraction.x, whole.y + whole.height * fraction.y};
    }

    UiQuad Piece(const std::array<Vec2, 4>& fractions) const {
        UiQuad quad{{}, {}, color};
        for (size_t i = 0; i < fractions.size(); ++i) {
            quad.corners[i] = At(rect, fractions[i]);
            quad.uvs[i] = At(uv, fractions[i]);
        }
        return quad;
    }
    UiQuad Piece(Vec2 low, Vec2 high) const { return Piece({low, {low.x, high.y}, high, {high.x, low.y}}); }
};

/// Where a ray from the middle leaves the unit square, after that many clockwise turns from straight up.
Vec2 RimPoint(float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by the larger component stretches the direction to the square's edge: 0.125 turns
    // gives (1, 1). Negative turns run anticlockwise.
    return Vec2{0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AddRadial(std::vector<UiQuad>& quads, const Stretched& picture, float amount, float sense) {
    // An eighth of a turn never passes a corner, so each is one triangle.
    constexpr float kSector = 0.125f;
    const Vec2 middle{0.5f};
    // An amount of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3.
    for (int sector = 0; static_cast<float>(sector) * kSector < amount; ++sector) {
        const float start = static_cast<float>(sector) * kSector;
        const Vec2 end = RimPoint(std::min(start + kSector, amount) * sense);
        // The repeated last corner folds the quad into a triangle.
        quads.push_back(picture.Piece({middle, RimPoint(start * sense), end, end}));
    }
}

void AddFilled(std::vector<UiQuad>& quads, const Stretched& picture, Fill fill, float amount) {
    if (amount <= 0) return;
    switch (fill) {
        case Fill::RightToLeft: return quads.push_back(picture.Piece({1 - amount, 0}, {1, 1}));
        case Fill::BottomToTop: return quads.push_back(picture.Piece({0, 0}, {1, amount}));
        case Fill::TopToBottom: return quads.push_back(picture.Piece({0, 1 - amount}, {1, 1}));
        case Fill::Clockwise: return AddRadial(quads, picture, amount, 1);
        case Fill::Anticlockwise: return AddRadial(quads, picture, amount, -1);
        default: return quads.push_back(picture.Piece({0, 0}, {amount, 1}));
    }
}

/// The four cuts along one axis, as fractions. Margins that do not fit shrink together.
std::array<float, 4> Cuts(float length, float lowMargin, float highMargin) {
    // A length of 30 with margins 20 and 40 gives a span of 60 and cuts at 0, 1/3, 1/3 and 1, so
    // the middle vanishes. The floor of 1 prevents division by zero.
    const float span = std::max({length, lowMargin + highMargin, 1.0f});
    return {0, lowMargin / span, 1 - highMargin / span, 1};
}

/// `low` and `high` are the margins at the bottom left and at the top right.
void AddSliced(std::vector<UiQuad>& quads, const Stretched& picture, Vec2 pixels, Vec2 low, Vec2 high) {
    const auto xs = Cuts(picture.rect.width, low.x, high.x);
    const auto ys = Cuts(picture.rect.height, low.y, high.y);
    // The same margins are measured against the source picture here: 20 pixels are 0.1 of a drawn
    // width of 200, but 0.4 of a picture 50 wide.
    const auto us = Cuts(pixels.x, low.x, high.x);
    const auto vs = Cuts(pixels.y, low.y, high.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // A missing margin or a squeezed-out middle leaves an empty slice.
            if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
            UiQuad quad = picture.Piece({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            quad.uvs = picture.Piece({us[column], vs[row]}, {us[column + 1], vs[row + 1]}).uvs;
            quads.push_back(quad);
        }
    }
}

}  // namespace

Handle<Material> PictureWidget::MaterialOr(Handle<Material> own) const {
    // Grey wins even over a widget's own material.
    if (grey_) return UiPaint::greyMaterial();
    return own ? own : UiPaint::plainMaterial();
}

Vec2 PictureWidget::Measure() const {
    return requestedSize() ? *requestedSize() : picture().value_or(Picture{}).size;
}

void PictureWidget::AddQuads(std::vector<UiQuad>& quads) const {
    const std::optional<Picture> shown = picture();
    const Rect rect = drawnRect();
    if (!shown || rect.width <= 0 || rect.height <= 0) return;

    Rect uv = shown->uv;
    Vec2 low{shown->border.x, shown->border.w};
    Vec2 high{shown->border.z, shown->border.y};
    if (flipX_) {
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        // Margins belong to the picture's edges, so they change sides with it. Otherwise the
        // slices would cut at the wrong texels.
        std::swap(low.x, high.x);
    }
    if (flipY_) {
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        std::swap(low.y, high.y);
    }

    const Stretched stretched{rect, uv, drawnColor()};
    if (fill_ != Fill::None) return AddFilled(quads, stretched, fill_, fillAmount_);
    if (sliced_) return AddSliced(quads, stretched, shown->size, low, high);
    quads.push_back(UiQuad::Of(rect, uv, drawnColor()));
}

}  // namespace vuror::platform
