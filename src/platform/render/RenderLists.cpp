/*
 * Lets renderers leave without moving the others: each knows its index, a leaver becomes a null
 * entry, and the list closes up once half of it is gaps.
 */
#include "platform/render/RenderLists.h"

#include "platform/render/Renderer.h"

namespace vuror::platform {

void RenderLists::Add(Renderer& renderer) {
    renderer.listIndex_ = renderers_.size();
    renderers_.emplace_back(renderer);
}

void RenderLists::Remove(Renderer& renderer) {
    // A second removal, or an index that is no longer this renderer's, changes nothing.
    if (renderer.listIndex_ >= renderers_.size() || renderers_[renderer.listIndex_].get() != &renderer) return;
    renderers_[renderer.listIndex_] = nullptr;
    // Of 5 entries, the third to leave closes the list up.
    if (++gaps_ * 2 < renderers_.size()) return;

    gaps_ = 0;
    std::erase_if(renderers_, [](Handle<Renderer> entry) { return !entry; });
    // Entries have moved, so their indices must follow.
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->listIndex_ = i;
}

}  // namespace vuror::platform
