#pragma once
// Counts a whole number up or down on a label.

#include <string>

#include "platform/ui/tween/Tweener.h"

namespace vuror::platform {
class Label;
}

namespace vuror {

class TweenNumber : public Tweener {
public:
    /// The label on its own object unless set.
    Handle<Label> text;
    int from = 0;
    int to = 0;
    /// Put before and after the number.
    std::string preStr;
    std::string endStr;
    /// "RRGGBB", or empty for the label's own colour.
    std::string colorStr;

    void Play(bool forward = true) { Tweener::Play(forward); }

private:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace vuror
