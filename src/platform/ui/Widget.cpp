/*
 * Turns a widget's settings into quads, paint and a box collider. Setters pass through `Change`,
 * which marks the widget stale only if the value differs; `Refresh` then rebuilds when it is stale
 * or when `paint()` returns something new. Size and pivot give the local rectangle, from which
 * both the drawn part and the collider are derived. The stock materials are held in one global
 * that all widgets share.
 */
#include "platform/ui/Widget.h"

#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"

namespace vuror::platform {
namespace {

/// Looks a stock material up only once, since widgets ask for theirs every frame.
struct StockMaterials {
    AssetRef<Material> plain;
    AssetRef<Material> grey;
    AssetRef<Material> text;

    static Handle<Material> Get(AssetRef<Material> StockMaterials::*slot, std::string_view shader) {
        AssetRef<Material>& material = Global<StockMaterials>().*slot;
        if (!material) material = Material::Stock(shader);
        return material.handle();
    }
};

// The order is that of `UiQuad::corners`. Positions and texture coordinates both come from here,
// so each corner meets its own uv.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{{rect.x, rect.y}, {rect.x, top}, {right, top}, {right, rect.y}}};
}

// A negative length becomes 0, so a requested size never turns the rectangle inside out.
float WholeLength(float length) {
    return static_cast<float>(std::max(0, RoundToInt(length)));
}

}  // namespace

UiQuad UiQuad::Of(const Rect& rect, const Rect& uv, Color color) {
    return {CornersOf(rect), CornersOf(uv), color};
}

Handle<Material> UiPaint::plainMaterial() {
    return StockMaterials::Get(&StockMaterials::plain, ShaderNames::kUi);
}

Handle<Material> UiPaint::greyMaterial() {
    return StockMaterials::Get(&StockMaterials::grey, "UI/Grey");
}

Handle<Material> UiPaint::textMaterial() {
    return StockMaterials::Get(&StockMaterials::text, ShaderNames::kUiText);
}

// With no requested size, the measured height is requested along with the new width and no longer
// follows the content.
void Widget::SetWidth(int width) {
    SetSize({width, requestedSize_ ? requestedSize_->y : size().y});
}

void Widget::SetHeight(int height) {
    SetSize({requestedSize_ ? requestedSize_->x : size().x, height});
}

void Widget::SetRequestedSize(std::optional<Vec2> size) {
    if (size) size = Vec2{WholeLength(size->x), WholeLength(size->y)};
    Change(requestedSize_, size);
}

// Relies on `Pivot` listing three points per row, the top row first. `Right` is index 5: column 2,
// row 1, hence (1, 0.5).
Vec2 Widget::pivotFraction() const {
    const int index = Clamp(static_cast<int>(pivot_), 0, static_cast<int>(Pivot::BottomRight));
    return Vec2{index % 3, 2 - index / 3} * 0.5f;
}

Rect Widget::localRect() const {
    const Vec2 extent = size();
    const Vec2 corner = -extent * pivotFraction();
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect Widget::drawnRect() const {
    const Rect whole = localRect();
    return {whole.x + whole.width * drawnPart_.x, whole.y + whole.height * drawnPart_.y, whole.width * drawnPart_.width,
            whole.height * drawnPart_.height};
}

// The alpha is kept apart and `rgb_` is stored opaque, so a change of alpha alone does not go
// through `Change` here.
void Widget::SetColor(Color color) {
    SetAlpha(color.a);
    Change(rgb_, color.WithAlpha(1));
}

void Widget::SetTouchable(bool touchable) {
    if (touchable_ == touchable) return;
    touchable_ = touchable;
    if (collider_) collider_->SetEnabled(touchable);
    if (isActiveAndEnabled()) FitCollider();
}

// The previous frame still counts, since this frame's drawing may not have happened yet.
std::optional<int> Widget::renderQueue() const {
    if (!isActiveAndEnabled() || drawnInFrame_ < Time::frame() - 1) return std::nullopt;
    return queue_;
}

void Widget::OnEnabled() {
    FitCollider();
}

bool Widget::Refresh() {
    const UiPaint current = paint();
    if (!isStale_ && current == paint_) return true;

    isStale_ = false;
    paint_ = current;
    quads_.clear();
    if (paint_.material) AddQuads(quads_);
    ++quadsRevision_;
    FitCollider();
    // Adding quads can alter the paint. The next call then finds `paint_` outdated and rebuilds,
    // even though the widget is not stale.
    return paint() == paint_;
}

void Widget::FitCollider() {
    if (!touchable_) return;
    if (!collider_) collider_ = object().GetOrAddComponent<BoxCollider>();
    const Rect rect = localRect();
    // The pivot can put the rectangle off the origin: 100 by 40 with `TopLeft` has its centre at
    // (50, -20).
    collider_->SetCenter({rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
    collider_->SetSize({rect.width, rect.height, 1});
}

}  // namespace vuror::platform
