#pragma once
// Text broken into lines, as a plain value. Lines break between words, and anywhere among Chinese characters except
// before closing punctuation.

#include <limits>
#include <vector>

#include "platform/ui/text/Markup.h"

namespace vuror::platform {

class Typeface;

struct TextLayout {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Settings {
        int fontSize = 0;
        float letterSpacing = 0;
        float lineSpacing = 0;
        Vec2 room{kUnlimited, kUnlimited};
        /// 0 sets no limit.
        int maxLines = 0;
    };
    /// A range of `text`, without the blanks or the line feed at which it was broken.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    /// Keeps the lines that fit, and always the first.
    static TextLayout Wrap(StyledText text, const Typeface& face, const Settings& settings);
    /// The same at the largest font size, up to the one asked for, at which all of the text fits.
    static TextLayout Shrink(StyledText text, const Typeface& face, Settings settings);

    StyledText text;
    std::vector<Line> lines;
    int fontSize = 0;
    float lineHeight = 0;
    Vec2 size;
    bool isCut = false;
};

}  // namespace vuror::platform
