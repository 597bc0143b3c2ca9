#include "ui/tween/TweenNumber.h"

#include <fmt/format.h>

#include "platform/ui/Label.h"

namespace vuror {

void TweenNumber::OnUpdate(float factor, bool /*isFinished*/) {
    if (!text) text = object().GetComponent<Label>();
    if (!text) return;
    // Single precision on purpose: the rounding decides which number a factor shows.
    const float exact = static_cast<float>(from) + static_cast<float>(int64_t{to} - from) * factor;
    const std::string plain = fmt::format("{}{}{}", preStr, CeilToInt(exact), endStr);
    text->SetText(colorStr.empty() ? plain : fmt::format("<color=#{0}>{1}</color>", colorStr, plain));
}

}  // namespace vuror
