/*
 * Checks how text becomes lines and pixels, from markup and line breaking up to labels drawn with
 * outline and bitmap fonts. The first tests call the parser and the layout directly, with glyphs
 * of known width so that breaks can be counted by hand. The others show a label from JSON and
 * measure its size or count pixels of a colour. Real glyph shapes vary, so those pixel counts are
 * lower bounds or comparisons between two drawings.
 */
#include "platform/ui/Label.h"

#include "platform/base/Text.h"
#include "platform/render/Font.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/support/UiTest.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/Typeface.h"

namespace vuror::platform {
namespace {

using LabelTest = UiTest;

// Takes the characters from `begin` up to but not including `end`, the same half-open range that a
// layout line holds.
std::string TextOf(const StyledText& styled, size_t begin, size_t end) {
    std::u32string characters;
    for (size_t i = begin; i < end; ++i) characters += styled[i].character;
    return EncodeUtf8(characters);
}

TEST_F(LabelTest, MarkupNestsColoursAndLeavesTheRestAlone) {
    // Colours nest like a stack: after the blue "c" the "d" is red again, the first [-] ends the
    // red, and the second finds nothing to end and just vanishes. A backslash followed by n
    // becomes a line break, while brackets that hold no valid colour stay as text.
    const StyledText styled = ParseMarkup("a[FF0000]b<color=#0000ff>c</color>d[-][-]e\\n[12]x[GG0000][FF0");
    EXPECT_EQ(TextOf(styled, 0, styled.size()), "abcde\n[12]x[GG0000][FF0");
    const std::optional<Color> none;
    for (const auto& [index, color] : {std::pair{0, none}, {1, kRed}, {2, kBlue}, {3, kRed}, {4, none}}) {
        EXPECT_EQ(styled[index].color, color) << index;
    }
}

TEST_F(LabelTest, LinesBreakBetweenWordsAndAmongChineseCharacters) {
    BitmapFont& font = *Make<BitmapFont>();
    font.lineHeight = 10;
    // Every character, the space included, is 10 wide, so a line of 40 holds four.
    for (const char32_t character : std::u32string(U"abc 英雄战斗。")) {
        font.glyphs[EncodeUtf8({&character, 1})].advance = 10;
    }
    // Spaces at a break are dropped, and a word too long for a line is cut after four characters.
    // The full stop "。" may not begin a line, so "斗" moves down with it. A final line break, like
    // an empty text, still gives an empty line.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"aa bb cc", {"aa", "bb", "cc"}},       {"a b  cc", {"a b", "cc"}},
        {"aaaaaab", {"aaaa", "aab"}},           {"a\n\nb\n", {"a", "", "b", ""}},
        {"英雄战斗英雄", {"英雄战斗", "英雄"}}, {"英雄战斗。英", {"英雄战", "斗。英"}},
        {"英雄abc", {"英雄", "abc"}},           {"", {""}}};
    for (const auto& [text, expected] : cases) {
        const TextLayout layout =
            TextLayout::Wrap(PlainText(text), {&font, nullptr}, {.fontSize = 10, .room = {40, 1000}});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) lines.push_back(TextOf(layout.text, line.begin, line.end));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LabelTest, EachOverflowKeepsTheTextInsideItsBox) {
    Show(R"({"name": "L", "components": [{"class": "Label", "size": [120, 40], "pivot": "TopLeft",
        "text": "英雄们踏上了远征的道路，前方是未知的战场。"}]})");
    const Handle<Label> label = Get<Label>("L");
    // Two lines at the default size of 24 would already be taller than 40, so the text has to be
    // shrunk to fit the box.
    EXPECT_GT(label->lineCount(), 1);
    EXPECT_LE(label->printedSize().x, 120);
    EXPECT_LE(label->printedSize().y, 40);

    label->SetOverflow(Label::Overflow::Cut);
    EXPECT_EQ(label->lineCount(), 1);
    label->SetOverflow(Label::Overflow::GrowHeight);
    // A width of 120 holds five characters of 24, so the 21 characters need five lines.
    EXPECT_EQ(label->lineCount(), 5);
    EXPECT_GE(label->height(), 5 * 24);
    label->SetMaxLines(2);
    EXPECT_EQ(label->lineCount(), 2);
    // Without a requested size the label takes the width of its text, here one line of 21 * 24 =
    // 504.
    label->SetRequestedSize(std::nullopt);
    EXPECT_NEAR(label->width(), 21 * 24, 4);
}

TEST_F(LabelTest, ChineseTextIsDrawnInItsColoursWithItsOutline) {
    Show(R"({"name": "L", "components": [{"class": "Label", "fontSize": 64, "text": "[FF0000]英雄[-]Hero",
        "color": "#00FF00", "effectColor": "#0000FF", "effectDistance": 2}]})");
    Image picture = Draw();
    EXPECT_GT(CountPixels(picture, LooksLike(kRed)), 1500);
    EXPECT_GT(CountPixels(picture, LooksLike(kGreen)), 1000);
    // The effect colour and distance alone draw nothing until an effect is chosen.
    EXPECT_EQ(CountPixels(picture, LooksLike(kBlue)), 0);

    Get<Label>("L")->SetEffect(Label::Effect::Shadow);
    const int shadow = CountPixels(Draw(), LooksLike(kBlue));
    EXPECT_GT(shadow, 200);
    Get<Label>("L")->SetEffect(Label::Effect::Outline);
    picture = Draw();
    // An outline surrounds the glyphs while a shadow lies to one side, so clearly more blue must
    // show, and the red fill must remain on top.
    EXPECT_GT(CountPixels(picture, LooksLike(kBlue)), shadow * 3 / 2);
    EXPECT_GT(CountPixels(picture, LooksLike(kRed)), 1500);
}

TEST_F(LabelTest, ABitmapFontIsScaledSpacedAndAligned) {
    Image image(16, 8);
    // The left half of the image is red and the right half green, one glyph each. Point sampling
    // keeps the colours from blending when scaled.
    for (int i = 0; i < 16 * 8; ++i) image.SetPixel(i % 16, i / 16, i % 16 < 8 ? kRed : kGreen);
    assets["digits"] = MakeAsset<Texture>("digits", std::move(image), TextureSampling{TextureFilter::Point});
    assets["font"] = Read(R"({"components": [{"class": "BitmapFont", "texture": {"asset": "digits"}, "lineHeight": 8,
        "glyphs": {"1": {"rect": [0, 0, 8, 8]}, "暴": {"rect": [8, 0, 8, 8]}}}]})");
    Show(R"({"name": "L", "components": [{"class": "Label", "bitmapFont": {"asset": "font"}, "text": "暴1",
        "fontSize": 40, "letterSpacing": 10, "size": [200, 40], "alignment": "Right"}]})");
    const Image picture = Draw();
    // The scale is 40 / 8 = 5, so each glyph is 40 wide and the text 40 + 10 + 40 = 90. Aligned
    // right in a box from -100 to 100 it starts at 10: green up to 50, a gap up to 60, then red up
    // to 100.
    EXPECT_EQ(Get<Label>("L")->printedSize(), Vec2(90, 40));
    EXPECT_THAT(ColorAt(picture, {11, 18}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(picture, {55, 0}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(picture, {98, -18}), LooksLike(kRed));
}

TEST_F(LabelTest, TextStaysWholeInTheFrameThatTheFontWipesItsTexture) {
    Show(R"({"name": "Still", "components": [{"class": "Label", "text": "胜利", "fontSize": 60}]})");
    // Lies far outside the picture, so its large glyphs fill the font's texture without adding
    // white pixels to the count.
    Show(R"({"name": "Busy", "position": [0, 2000], "components": [{"class": "Label", "fontSize": 250}]})");
    const int ink = CountPixels(Draw(), LooksLike(kWhite));

    const int revision = Font::Default()->revision();
    // Each pass asks for four new characters until the font starts its texture anew, which the
    // revision shows. The loop ends right after that frame, so the screenshot would reveal a label
    // still using the old glyph places.
    for (char32_t next = U'一'; Font::Default()->revision() == revision; next += 4) {
        Get<Label>("Busy")->SetText(EncodeUtf8(std::u32string{next, next + 1, next + 2, next + 3}));
        RunFrames();
    }
    EXPECT_EQ(CountPixels(Graphics::Screenshot(), LooksLike(kWhite)), ink);
}

}  // namespace
}  // namespace vuror::platform
