#pragma once
// A rectangle of the UI, drawn by the nearest panel at or above its object. This class itself shows nothing and serves
// as a container or a touch area. An object has at most one widget.

#include <optional>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/ui/Element.h"

namespace vuror::platform {

class BoxCollider;
class Material;
class Texture;

/// One textured rectangle in a widget's own space. A repeated corner makes it a triangle.
struct UiQuad {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    Color color;

    static UiQuad Of(const Rect& rect, const Rect& uv, Color color);
};

/// What a widget is painted with. Neighbours in depth that share it are drawn in one call.
struct UiPaint {
    Handle<Material> material;
    Handle<Texture> texture;
    /// Changes when the same texture has to be mapped anew.
    uint64_t revision = 0;

    bool operator==(const UiPaint&) const = default;
    static Handle<Material> plainMaterial();
    static Handle<Material> greyMaterial();
    static Handle<Material> textMaterial();
};

class Widget : public Element {
public:
    /// The point of the rectangle that lies on the object's origin.
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// Whole units. Until a size is set, a widget has that of its picture or text.
    Vec2 size() const { return Measure(); }
    int width() const { return ToInt(size().x); }
    int height() const { return ToInt(size().y); }
    void SetSize(Vec2 size) override { SetRequestedSize(size); }
    void SetWidth(int width);
    void SetHeight(int height);
    const std::optional<Vec2>& requestedSize() const { return requestedSize_; }
    void SetRequestedSize(std::optional<Vec2> size);
    Rect localRect() const override;

    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot pivot) { Change(pivot_, pivot); }
    /// The pivot as fractions of the size, from the bottom left.
    Vec2 pivotFraction() const;

    /// Its alpha is the widget's `alpha`.
    Color color() const { return rgb_.WithAlpha(alpha()); }
    void SetColor(Color color);
    /// Multiplies the colour. It belongs to the control that shows its state on this widget.
    void SetTint(Color tint) { Change(tint_, tint); }
    /// The part of the rectangle that a picture is squeezed into, in fractions. It belongs to the bar that drives it.
    void SetDrawnPart(const Rect& part) { Change(drawnPart_, part); }

    /// Whether it keeps a box collider of its own size on its object, so that it can be touched.
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable);

    /// The render queue of the call that drew it last; nothing while it is not drawn.
    std::optional<int> renderQueue() const;

protected:
    static constexpr Vec2 kDefaultSize{100, 100};

    void OnEnabled() override;

    virtual Vec2 Measure() const { return requestedSize_.value_or(kDefaultSize); }
    /// Asked every frame. With no material nothing is drawn.
    virtual UiPaint paint() const { return {}; }
    /// Asked only after a change. The panel applies the alpha.
    virtual void AddQuads(std::vector<UiQuad>& /*quads*/) const {}
    /// Runs when a setting has changed through `Change`.
    virtual void MarkChanged() { isStale_ = true; }

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        MarkChanged();
    }
    Rect drawnRect() const;
    Color drawnColor() const { return rgb_ * tint_; }

private:
    friend class PanelRenderer;
    friend class PanelSet;

    /// Brings the quads and the collider up to date. False when that changed its paint, as filling a font's texture
    /// does.
    bool Refresh();
    void FitCollider();

    std::optional<Vec2> requestedSize_;
    Pivot pivot_ = Pivot::Center;
    Color rgb_ = kWhite;
    Color tint_ = kWhite;
    Rect drawnPart_{0, 0, 1, 1};
    bool touchable_ = false;
    Handle<BoxCollider> collider_;

    bool isStale_ = true;
    UiPaint paint_;
    std::vector<UiQuad> quads_;
    uint32_t quadsRevision_ = 0;
    int queue_ = 0;
    int drawnInFrame_ = -2;
};

}  // namespace vuror::platform
