#pragma once
// Draws the widgets at and below its object, down to the next panel, and may clip them and the panels below it. It
// takes one draw call for each run of widgets with one paint, and rebuilds them only when something has changed.

#include "platform/ui/Element.h"

namespace vuror::platform {

class PanelRenderer;

class Panel : public Element {
public:
    /// An automatic panel follows the nearest `StartAt` panel above it, or else all the panels behind it.
    enum class QueueMode { Automatic, StartAt };
    static constexpr int kDefaultQueue = 3000;

    /// A panel clips once it has a size.
    bool clips() const { return size_.x > 0 && size_.y > 0; }
    Vec2 clipSize() const { return size_; }
    void SetSize(Vec2 size) override;
    /// The centre of the clip region before it is scrolled.
    Vec2 baseClipCenter() const { return center_; }
    void SetBaseClipCenter(Vec2 center) { center_ = center; }
    /// How far the clip region has been scrolled from its base. A change calls `onClipMove`.
    Vec2 clipOffset() const { return offset_; }
    void SetClipOffset(Vec2 offset);
    /// The width of the fade inside each edge; zero gives a hard edge.
    Vec2 softness() const { return softness_; }
    void SetSoftness(Vec2 softness) { softness_ = softness; }

    /// The final clip region; the screen for a panel that does not clip.
    Rect localRect() const override;
    Vec2 viewSize() const;
    Vec2 viewCenter() const;
    /// Whether a point is inside its clip region and those of the panels above it.
    bool Shows(Vec3 worldPoint) const;

    QueueMode queueMode = QueueMode::Automatic;
    int startingQueue = kDefaultQueue;
    Delegate<void(Handle<Panel>)> onClipMove;

    /// As of the last frame.
    int drawCallCount() const;
    /// How often its geometry has been built.
    int rebuildCount() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PanelSet;

    Vec2 size_;
    Vec2 center_;
    Vec2 offset_;
    Vec2 softness_;
    Handle<PanelRenderer> renderer_;
};

}  // namespace vuror::platform
