/*
 * Gathers a frame's rectangles, glyphs and world lines, and turns them into one geometry with as
 * few draw calls as the textures allow. `AddRect`, `AddText` and `AddLine` only append; `Flush`
 * has `Draw` build and submit the lot, then empties the lists and the row column. Positions run
 * down from the top until `Draw` turns them over, while lines are projected only at that point.
 */
#include "platform/render/OverlayCanvas.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"

namespace vuror::platform {
namespace {

constexpr float kRowGap = 4;
constexpr float kLineWidth = 1.5f;

}  // namespace

void OverlayCanvas::AddRect(Rect area, Color color, const AssetRef<Texture>& texture, int depth) {
    quads_.push_back({area, {0, 0, 1, 1}, color, texture, depth});
}

// Walks a pen along the baseline and adds one quad for each glyph that has a picture. On a device
// without pixels there is no font, so nothing is added.
void OverlayCanvas::AddText(Rect area, std::string_view text, Color color, bool wrap) {
    const AssetRef<Font> font = Graphics::device().producesPixels() ? Font::Default() : nullptr;
    if (!font) return;
    const LineMetrics metrics = font->Metrics(kTextSize);
    const float left = std::round(area.x);
    Vec2 pen(left, std::round(area.y) + metrics.ascent);
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        const Glyph glyph = character < ' ' ? Glyph{} : font->GetGlyph(character, kTextSize);
        // At left 10 and width 100, a pen at 105 with an advance of 8 would reach 113, past 110,
        // so the line breaks. The first character of a line never breaks, or one wider than the
        // area would only leave an empty line.
        const bool overflows = wrap && pen.x > left && pen.x + glyph.advance > left + area.width;
        if (character == '\n' || overflows) pen = {left, pen.y + metrics.height()};
        if (wrap && pen.y + metrics.descent > area.y + area.height) return;

        const Rect& box = glyph.box;
        // `box.y` counts upwards from the baseline. With the pen at 20, a box at -3 of height 12
        // spans 11 to 23.
        const Rect place{pen.x + box.x, pen.y - box.y - box.height, box.width, box.height};
        if (box.width > 0) quads_.push_back({place, glyph.uv, color, font->texture(), 0});
        pen.x += glyph.advance;
    }
}

Rect OverlayCanvas::TakeRow(Vec2 size) {
    // A first row 20 high takes 4 to 24, and the next starts at 28.
    const Rect row{kRowGap, columnHeight_ + kRowGap, size.x, size.y};
    columnHeight_ = row.y + row.height;
    return row;
}

void OverlayCanvas::Flush(GraphicsDevice& device, ViewSetup view, DrawStatistics& statistics) {
    // The lists are emptied even when nothing is drawn, or they would grow without end on the null
    // device.
    if (device.producesPixels() && !(quads_.empty() && lines_.empty())) Draw(device, view, statistics);
    quads_.clear();
    lines_.clear();
    columnHeight_ = 0;
}

void OverlayCanvas::BuildLines(Geometry& geometry) const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const Line& line : lines_) {
        const float fromDepth = camera->WorldToViewport(line.from).z, toDepth = camera->WorldToViewport(line.to).z;
        // Wholly in front of the near plane, so not seen. If just one end is, it moves along the
        // line onto the plane: depths -1 and 3 with a near plane of 1 give the midpoint.
        if (std::max(fromDepth, toDepth) < camera->nearClip) continue;
        const Vec3 onNearPlane = Lerp(line.from, line.to, InverseLerp(fromDepth, toDepth, camera->nearClip));
        const Vec2 a = camera->WorldToScreen(fromDepth < camera->nearClip ? onNearPlane : line.from);
        const Vec2 b = camera->WorldToScreen(toDepth < camera->nearClip ? onNearPlane : line.to);

        // Half the width at a right angle to the line: 0.75 pixels to each side.
        const Vec2 side = Normalized(Vec2(a.y - b.y, b.x - a.x)) * (kLineWidth / 2);
        const auto corner = [&](Vec2 point) { return Vertex{.position = {point, 0}, .color = line.color}; };
        geometry.AddQuad(corner(a - side), corner(a + side), corner(b + side), corner(b - side));
    }
}

void OverlayCanvas::Draw(GraphicsDevice& device, ViewSetup view, DrawStatistics& statistics) {
    const Vec2 size(view.viewport.width, view.viewport.height);
    Geometry& geometry = buffer_.Edit();
    geometry.Clear();
    BuildLines(geometry);

    // One call for each run of one texture.
    DrawCall run{.geometry = &buffer_, .range = IndexRange{}, .material = Material::Stock(ShaderNames::kUi).get()};
    // Closes the run at the present end of the geometry and starts the next one there. The first
    // run also takes in the lines, which were added before any quad.
    const auto endRun = [&] {
        run.range->count = geometry.all().count - run.range->first;
        calls_.Add(run);
        run.range->first = geometry.all().count;
    };
    // Greater depths are drawn first, so lower ones cover them. The sort must be stable: quads of
    // one depth, such as a button and its text, keep the order they were asked for in.
    std::stable_sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) { return a.depth > b.depth; });
    for (const Quad& quad : quads_) {
        if (quad.texture.get() != run.mainTexture) endRun();
        run.mainTexture = quad.texture.get();
        const Rect& area = quad.area;
        // The projection counts up from the bottom: on a screen 600 high, an area at 10 of height
        // 20 starts at 570.
        geometry.AddRect({area.x, size.y - area.y - area.height, area.width, area.height}, quad.uv, quad.color);
    }
    endRun();

    view.projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    view.clearDepth = true;
    calls_.Flush(device, view, statistics);
}

}  // namespace vuror::platform
