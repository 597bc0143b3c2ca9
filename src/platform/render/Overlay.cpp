/*
 * Draws immediate-mode controls: one call both adds the control to the shared canvas and reports
 * what the pointer did to it. Controls keep no state of their own; the canvas remembers where the
 * pointer last went down, and a toggle's value stays with the caller. The overloads without an
 * area measure their text, take a row from the canvas and pass it to the ones with an area.
 */
#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/OverlayCanvas.h"

namespace vuror::platform {
namespace {

constexpr float kPadding = 6;
constexpr float kTickBoxSize = 16;
constexpr Color kBoxColor{0, 0, 0, 0.6f};
constexpr Color kButtonColor{0.25f, 0.27f, 0.32f, 0.9f};
constexpr Color kHeldColor{0.4f, 0.45f, 0.55f, 0.9f};

OverlayCanvas& Canvas() {
    // The stage empties the canvas, so it has to be running.
    Graphics::Start();
    return Global<OverlayCanvas>();
}

Rect Inset(Rect area, float by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

// A size larger than the area gives a negative margin, so long text sticks out equally at both
// ends.
Rect Centered(Rect area, Vec2 size) {
    return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

/// Whether the primary pointer is on the area and went down on it.
bool IsGrabbed(Rect area) {
    // Pointer y counts up from the bottom and overlay y down from the top: on a screen 600 high,
    // 100 becomes 500.
    const Vec2 pointer(Input::pointerPosition().x, static_cast<float>(Screen::height()) - Input::pointerPosition().y);
    // The press point is shared by all controls. Whichever asks first stores it, and the others
    // store the same value in that frame.
    if (Input::pointerPressed()) Canvas().pressPoint = pointer;
    // Testing both points means that a press dragged in from elsewhere, or dragged off before
    // release, does not count. The press point stays after release, so callers must also test for
    // held or released.
    return area.Contains(pointer) && area.Contains(Canvas().pressPoint);
}

}  // namespace

void Overlay::Box(Rect area, std::string_view text) {
    Canvas().AddRect(area, kBoxColor);
    Label(Inset(area, kPadding), text);
}

void Overlay::Label(Rect area, std::string_view text, Color color) {
    Canvas().AddText(area, text, color);
}

void Overlay::TextArea(Rect area, std::string_view text) {
    Canvas().AddRect(area, kBoxColor);
    Canvas().AddText(Inset(area, kPadding / 2), text, kWhite, true);
}

bool Overlay::Button(Rect area, std::string_view text) {
    // Asked once, before drawing, so that the colour and the returned click agree.
    const bool isGrabbed = IsGrabbed(area);
    Canvas().AddRect(area, isGrabbed && Input::pointerHeld() ? kHeldColor : kButtonColor);
    Label(Centered(area, Measure(text)), text);
    return isGrabbed && Input::pointerReleased();
}

bool Overlay::Toggle(Rect area, bool value, std::string_view text) {
    // The whole area reacts, text included, not just the tick box. The new value is drawn at once,
    // but the caller has to keep it for the next frame.
    if (IsGrabbed(area) && Input::pointerReleased()) value = !value;
    const Rect tickBox = Centered({area.x, area.y, kTickBoxSize, area.height}, Vec2(kTickBoxSize));
    Canvas().AddRect(tickBox, kButtonColor);
    // A quarter of the box is left free on each side, so the tick is 8 wide in a box of 16.
    if (value) Canvas().AddRect(Inset(tickBox, kTickBoxSize / 4), kWhite);
    const Vec2 size = Measure(text);
    Label(Centered({area.x + kTickBoxSize + kPadding, area.y, size.x, area.height}, size), text);
    return value;
}

void Overlay::DrawTexture(Rect area, const AssetRef<Texture>& texture, Color color, int depth) {
    if (texture && color.a > 0) Canvas().AddRect(area, color, texture, depth);
}

void Overlay::Label(std::string_view text) {
    Label(Canvas().TakeRow(Measure(text)), text);
}

bool Overlay::Button(std::string_view text) {
    // Text measuring 50 by 16 gets a row of 62 by 22, which leaves 6 at the sides and 3 above and
    // below once it is centred.
    return Button(Canvas().TakeRow(Measure(text) + Vec2(2 * kPadding, kPadding)), text);
}

bool Overlay::Toggle(bool value, std::string_view text) {
    return Toggle(Canvas().TakeRow(Measure(text) + Vec2(kTickBoxSize + kPadding, 0)), value, text);
}

// Takes the widest line and the sum of the line heights, breaking only at newlines. Without a
// default font the size is zero, so rows are left with just their padding.
Vec2 Overlay::Measure(std::string_view text) {
    const AssetRef<Font> font = Font::Default();
    Vec2 size(0);
    if (!font) return size;
    for (const std::string& line : Split(text, "\n")) {
        float width = 0;
        for (const char32_t character : DecodeUtf8(line)) width += font->Advance(character, OverlayCanvas::kTextSize);
        size = {std::max(size.x, width), size.y + font->Metrics(OverlayCanvas::kTextSize).height()};
    }
    return size;
}

void Overlay::DebugLine(Vec3 from, Vec3 to, Color color) {
    Canvas().AddLine(from, to, color);
}

}  // namespace vuror::platform
