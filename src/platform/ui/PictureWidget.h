#pragma once
// What sprites and texture widgets share: a picture that is stretched, sliced or partly filled.

#include "platform/ui/Widget.h"

namespace vuror::platform {

class PictureWidget : public Widget {
public:
    /// How the picture is uncovered as the fill amount rises. A radial fill starts at twelve o'clock.
    enum class Fill { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    Fill fill() const { return fill_; }
    void SetFill(Fill fill) { Change(fill_, fill); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }

    /// Whether a picture that has a border keeps it unstretched. A filled one is never sliced.
    bool sliced() const { return sliced_; }
    void SetSliced(bool sliced) { Change(sliced_, sliced); }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { Change(flipX_, flip); }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { Change(flipY_, flip); }
    /// Drawn without colour, as for something locked.
    bool grey() const { return grey_; }
    void SetGrey(bool grey) { Change(grey_, grey); }

protected:
    struct Picture {
        Rect uv{0, 0, 1, 1};
        Vec2 size = kDefaultSize;
        /// Left, top, right and bottom, in pixels.
        Vec4 border;
    };

    virtual std::optional<Picture> picture() const = 0;
    /// `own`, or the plain material without one, unless the widget is grey.
    Handle<Material> MaterialOr(Handle<Material> own) const;

private:
    Vec2 Measure() const override;
    void AddQuads(std::vector<UiQuad>& quads) const override;

    Fill fill_ = Fill::None;
    float fillAmount_ = 1;
    bool sliced_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    bool grey_ = false;
};

}  // namespace vuror::platform
