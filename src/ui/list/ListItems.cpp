#include "ui/list/ListItems.h"

#include "platform/base/Time.h"
#include "platform/ui/Sprite.h"

namespace vuror {

void UIBuffItem::StartCD() {
    curTime = 0;
    if (mask) mask->object().SetActive(true);
}

void UIBuffItem::OnFrame() {
    if (!mask) return;
    if (curTime >= duration) return mask->object().SetActive(false);
    curTime += Time::delta();
    mask->SetFillAmount(1 - curTime / duration);
}

}  // namespace vuror
