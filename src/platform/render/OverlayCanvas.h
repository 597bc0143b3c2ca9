#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace vuror::platform {

/// What `Overlay` has been asked to draw in this frame. A `Global`, private to this directory. Rectangles are pixels
/// from the top left.
class OverlayCanvas {
public:
    static constexpr int kTextSize = 16;

    /// Without a texture, a plain colour.
    void AddRect(Rect area, Color color, const AssetRef<Texture>& texture = nullptr, int depth = 0);
    /// With `wrap`, lines break at the area's right edge and end at its bottom.
    void AddText(Rect area, std::string_view text, Color color, bool wrap = false);
    void AddLine(Vec3 from, Vec3 to, Color color) { lines_.push_back({from, to, color}); }
    /// The next place in the column of laid-out controls.
    Rect TakeRow(Vec2 size);

    /// Draws everything into the view, and starts the next frame's empty.
    void Flush(GraphicsDevice& device, ViewSetup view, DrawStatistics& statistics);

    /// Where the primary pointer last went down.
    Vec2 pressPoint{-1, -1};

private:
    struct Quad {
        Rect area;
        Rect uv;
        Color color;
        AssetRef<Texture> texture;
        int depth;
    };
    struct Line {
        Vec3 from, to;
        Color color;
    };

    void BuildLines(Geometry& geometry) const;
    void Draw(GraphicsDevice& device, ViewSetup view, DrawStatistics& statistics);

    std::vector<Quad> quads_;
    std::vector<Line> lines_;
    float columnHeight_ = 0;
    GeometryBuffer buffer_;
    DrawList calls_;
};

}  // namespace vuror::platform
