/*
 * Describes the UI classes and enums to the type registry under fixed string names.
 * RegisterUiTypes is the way in: it runs the local groups first, then the control, layout and
 * tweener registrations. Within the local groups, a UI base class comes before the classes that
 * name it, and an enum before the class whose fields use it. Classes without VisibleToScripts are
 * registered all the same, but not marked for scripts.
 */
#include "platform/ui/UiTypes.h"

#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/CallbackListValue.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelRenderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/layout/LayoutTypes.h"
#include "platform/ui/tween/TweenerTypes.h"

namespace vuror::platform {
namespace {

// NamedCall goes first because the list's `namedCalls` field is made of them. Only the list is
// marked for scripts, so the single entries are not offered to them as a class of their own.
void RegisterCallbacks(TypeRegistry& types) {
    types.Class<NamedCall>("UI.NamedCall")
        .Field("target", &NamedCall::target)
        .Field("class", &NamedCall::className)
        .Field("method", &NamedCall::method);
    types.Class<CallbackList>("UI.CallbackList")
        .Field("namedCalls", &CallbackList::namedCalls, &CallbackList::SetNamedCalls)
        .Property("count", &CallbackList::size)
        .Method("Add", [](CallbackList& list, Callback call) { list.Add(std::move(call)); })
        .Method("AddOnce",
                [](CallbackList& list, Callback call) { list.Add(std::move(call), CallbackList::Repeat::OneShot); })
        .Method("Remove", &CallbackList::Remove)
        .Method("Clear", &CallbackList::Clear)
        .VisibleToScripts();
}

void RegisterSheets(TypeRegistry& types) {
    // Both fields go through getters that fill gaps. Reading `texture` may give the material's
    // main texture, and reading `material` with only a texture set makes a material and keeps it.
    types.Class<PictureSheet, Component>("UI.PictureSheet")
        .Field("texture", &PictureSheet::texture, &PictureSheet::SetTexture)
        .Field("material", &PictureSheet::material, &PictureSheet::SetMaterial);

    // Sprite reads `rect` as x, y, width and height in pixels from the top left, and `border` as
    // left, top, right and bottom.
    types.Class<AtlasSprite>("UI.AtlasSprite").Field("rect", &AtlasSprite::rect).Field("border", &AtlasSprite::border);
    types.Class<Atlas, PictureSheet>("UI.Atlas")
        .Field("sprites", &Atlas::sprites)
        .Field("replacement", &Atlas::replacement, &Atlas::SetReplacement)
        .VisibleToScripts();

    // Shaped like the atlas group above: a plain value type first, then the sheet that holds it.
    // The shared texture and material come from PictureSheet and are not listed again.
    types.Class<BitmapGlyph>("UI.BitmapGlyph")
        .Field("rect", &BitmapGlyph::rect)
        .Field("offset", &BitmapGlyph::offset)
        .Field("advance", &BitmapGlyph::advance);
    types.Class<BitmapFont, PictureSheet>("UI.BitmapFont")
        .Field("lineHeight", &BitmapFont::lineHeight)
        .Field("glyphs", &BitmapFont::glyphs)
        .Field("dynamicFont", &BitmapFont::dynamicFont)
        .Field("replacement", &BitmapFont::replacement, &BitmapFont::SetReplacement)
        .VisibleToScripts();
}

void RegisterPanels(TypeRegistry& types) {
    using Scaling = UiRoot::Scaling;
    // The strings are separate from the C++ names, so renaming an enumerator leaves them alone,
    // while a new enumerator has no name in the registry until it is added here.
    types
        .Enum<Scaling>("UI.RootScaling", {{"Fit", Scaling::Fit},
                                          {"FixedHeight", Scaling::FixedHeight},
                                          {"FixedWidth", Scaling::FixedWidth},
                                          {"Pixels", Scaling::Pixels}})
        .VisibleToScripts();
    types.Class<UiRoot, Behaviour>("UI.UiRoot")
        .Field("scaling", &UiRoot::scaling)
        .Field("designSize", &UiRoot::designSize)
        .Property("pixelsPerUnit", &UiRoot::pixelsPerUnit)
        .Property("visibleSize", &UiRoot::visibleSize)
        .VisibleToScripts();

    // Depth, alpha and the local rectangle are registered once here for panels and widgets alike,
    // which both name Element as their base.
    types.Class<Element, Behaviour>("UI.Element")
        .Field("depth", &Element::depth, &Element::SetDepth)
        .Field("alpha", &Element::alpha, &Element::SetAlpha)
        .Property("localRect", &Element::localRect)
        .VisibleToScripts();

    using QueueMode = Panel::QueueMode;
    types.Enum<QueueMode>("UI.QueueMode", {{"Automatic", QueueMode::Automatic}, {"StartAt", QueueMode::StartAt}})
        .VisibleToScripts();
    // Registered by name and base alone, with no fields. Its content is rebuilt from the widget
    // tree, so there is nothing in it to set.
    types.Class<PanelRenderer, Renderer>("UI.PanelRenderer");
    types.Class<Panel, Element>("UI.Panel")
        .Field("size", &Panel::clipSize, &Panel::SetSize)
        .Field("center", &Panel::baseClipCenter, &Panel::SetBaseClipCenter)
        .Field("clipOffset", &Panel::clipOffset, &Panel::SetClipOffset)
        .Field("softness", &Panel::softness, &Panel::SetSoftness)
        .Field("queueMode", &Panel::queueMode)
        .Field("startingQueue", &Panel::startingQueue)
        .Property("viewSize", &Panel::viewSize)
        .Property("onClipMove", &Panel::onClipMove)
        .VisibleToScripts();

    // No base and no instances, only static methods. MakeTouchable and ScreenRectIn are left out
    // and stay callable from C++ alone.
    types.Class<UiObjects>("UI.UiObjects")
        .StaticMethod("AddChild", &UiObjects::AddChild)
        .StaticMethod("Destroy", &UiObjects::Destroy)
        .VisibleToScripts();
}

void RegisterWidget(TypeRegistry& types) {
    using Pivot = Widget::Pivot;
    types
        .Enum<Pivot>("UI.Pivot", {{"TopLeft", Pivot::TopLeft},
                                  {"Top", Pivot::Top},
                                  {"TopRight", Pivot::TopRight},
                                  {"Left", Pivot::Left},
                                  {"Center", Pivot::Center},
                                  {"Right", Pivot::Right},
                                  {"BottomLeft", Pivot::BottomLeft},
                                  {"Bottom", Pivot::Bottom},
                                  {"BottomRight", Pivot::BottomRight}})
        .VisibleToScripts();
    // `size` is the requested size, which a picture widget without one replaces by its picture's
    // own. `width` and `height` are therefore registered as properties beside it, not as further
    // fields.
    types.Class<Widget, Element>("UI.Widget")
        .Field("size", &Widget::requestedSize, &Widget::SetRequestedSize)
        .Field("pivot", &Widget::pivot, &Widget::SetPivot)
        .Field("color", &Widget::color, &Widget::SetColor)
        .Field("touchable", &Widget::touchable, &Widget::SetTouchable)
        .Property("width", &Widget::width, &Widget::SetWidth)
        .Property("height", &Widget::height, &Widget::SetHeight)
        .Property("renderQueue", &Widget::renderQueue)
        .VisibleToScripts();
}

void RegisterPictures(TypeRegistry& types) {
    using Fill = PictureWidget::Fill;
    types
        .Enum<Fill>("UI.Fill", {{"None", Fill::None},
                                {"LeftToRight", Fill::LeftToRight},
                                {"RightToLeft", Fill::RightToLeft},
                                {"BottomToTop", Fill::BottomToTop},
                                {"TopToBottom", Fill::TopToBottom},
                                {"Clockwise", Fill::Clockwise},
                                {"Anticlockwise", Fill::Anticlockwise}})
        .VisibleToScripts();
    // The setters must stay in these entries: they pass each value through Change, which a bare
    // member pointer would skip. SetFillAmount also limits its input, so 1.5 is stored as 1 and
    // -0.2 as 0.
    types.Class<PictureWidget, Widget>("UI.PictureWidget")
        .Field("fill", &PictureWidget::fill, &PictureWidget::SetFill)
        .Field("fillAmount", &PictureWidget::fillAmount, &PictureWidget::SetFillAmount)
        .Field("sliced", &PictureWidget::sliced, &PictureWidget::SetSliced)
        .Field("flipX", &PictureWidget::flipX, &PictureWidget::SetFlipX)
        .Field("flipY", &PictureWidget::flipY, &PictureWidget::SetFlipY)
        .Field("grey", &PictureWidget::grey, &PictureWidget::SetGrey)
        .VisibleToScripts();
    // Atlas and name may be set in either order, because the sprite is looked up when the picture
    // is asked for. Until the two match, nothing is shown.
    types.Class<Sprite, PictureWidget>("UI.Sprite")
        .Field("atlas", &Sprite::atlas, &Sprite::SetAtlas)
        .Field("spriteName", &Sprite::spriteName, &Sprite::SetSpriteName)
        .VisibleToScripts();
    types.Class<TextureWidget, PictureWidget>("UI.TextureWidget")
        .Field("mainTexture", &TextureWidget::mainTexture, &TextureWidget::SetMainTexture)
        .Field("material", &TextureWidget::material, &TextureWidget::SetMaterial)
        .Field("border", &TextureWidget::border, &TextureWidget::SetBorder)
        .VisibleToScripts();
}

void RegisterLabel(TypeRegistry& types) {
    using Alignment = Label::Alignment;
    using Overflow = Label::Overflow;
    using Effect = Label::Effect;
    types
        .Enum<Alignment>("UI.Alignment", {{"ByPivot", Alignment::ByPivot},
                                          {"Left", Alignment::Left},
                                          {"Center", Alignment::Center},
                                          {"Right", Alignment::Right}})
        .VisibleToScripts();
    types
        .Enum<Overflow>("UI.Overflow",
                        {{"Shrink", Overflow::Shrink}, {"Cut", Overflow::Cut}, {"GrowHeight", Overflow::GrowHeight}})
        .VisibleToScripts();
    types
        .Enum<Effect>("UI.LabelEffect",
                      {{"None", Effect::None}, {"Shadow", Effect::Shadow}, {"Outline", Effect::Outline}})
        .VisibleToScripts();
    // Size, pivot, colour and touch come from Widget. `printedSize` and `lineCount` are results of
    // the label and so have no setter.
    types.Class<Label, Widget>("UI.Label")
        .Field("text", &Label::text, &Label::SetText)
        .Field("markup", &Label::markup, &Label::SetMarkup)
        .Field("bitmapFont", &Label::bitmapFont, &Label::SetBitmapFont)
        .Field("font", &Label::font, &Label::SetFont)
        .Field("fontSize", &Label::fontSize, &Label::SetFontSize)
        .Field("letterSpacing", &Label::letterSpacing, &Label::SetLetterSpacing)
        .Field("lineSpacing", &Label::lineSpacing, &Label::SetLineSpacing)
        .Field("alignment", &Label::alignment, &Label::SetAlignment)
        .Field("overflow", &Label::overflow, &Label::SetOverflow)
        .Field("maxLines", &Label::maxLines, &Label::SetMaxLines)
        .Field("effect", &Label::effect, &Label::SetEffect)
        .Field("effectColor", &Label::effectColor, &Label::SetEffectColor)
        .Field("effectDistance", &Label::effectDistance, &Label::SetEffectDistance)
        .Property("printedSize", &Label::printedSize)
        .Property("lineCount", &Label::lineCount)
        .VisibleToScripts();
}

}  // namespace

// Panels come before widgets because Element is registered with them, and widgets before pictures
// and labels, which name Widget as their base. Put a new group after the one that registers its
// base.
void RegisterUiTypes(TypeRegistry& types) {
    RegisterCallbacks(types);
    RegisterSheets(types);
    RegisterPanels(types);
    RegisterWidget(types);
    RegisterPictures(types);
    RegisterLabel(types);
    RegisterControlTypes(types);
    RegisterLayoutTypes(types);
    RegisterTweenerTypes(types);
}

}  // namespace vuror::platform
