/*
 * Runs a cool-down mask: StartCD rewinds the clock and shows the mask, then each frame adds game
 * time and shrinks the fill until the duration is reached.
 */
#include "ui/list/ListItems.h"

#include "platform/base/Time.h"
#include "platform/ui/Sprite.h"

namespace vuror {

void UIBuffItem::StartCD() {
    curTime = 0;
    if (mask) mask->object().SetActive(true);
}

void UIBuffItem::OnFrame() {
    if (curTime >= duration) {
        if (mask) mask->object().SetActive(false);
        return;
    }
    curTime += Time::delta();
    if (mask) mask->SetFillAmount(1 - curTime / duration);
}

}  // namespace vuror
