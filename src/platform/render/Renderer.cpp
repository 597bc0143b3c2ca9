/*
 * Manages a renderer's materials and its place among the enabled renderers. Each slot holds a
 * shared material and perhaps the renderer's own; drawing takes the own one, then the shared one,
 * then the default. `OwnMaterial` copies on first request, and setting a shared material drops the
 * copy. `SubmitSubMeshes` turns these choices into draw calls.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/render/RenderLists.h"

namespace vuror::platform {

AssetRef<Material> Renderer::sharedMaterial() const {
    return !slots_.empty() && slots_.front().shared ? slots_.front().shared : defaultMaterial();
}

void Renderer::SetSharedMaterial(AssetRef<Material> material) {
    // The null drops the renderer's own copy, which would otherwise still be drawn.
    FirstSlot() = {std::move(material), nullptr};
}

std::vector<AssetRef<Material>> Renderer::sharedMaterials() const {
    std::vector<AssetRef<Material>> shared;
    shared.reserve(slots_.size());
    for (const MaterialSlot& slot : slots_) shared.push_back(slot.shared);
    return shared;
}

void Renderer::SetSharedMaterials(std::vector<AssetRef<Material>> materials) {
    slots_.clear();
    for (AssetRef<Material>& material : materials) slots_.push_back({std::move(material), nullptr});
}

std::vector<AssetRef<Material>> Renderer::materials() {
    std::vector<AssetRef<Material>> own;
    if (slots_.empty() && !defaultMaterial()) return own;
    // Runs at least once: without slots, the default material is copied into a new first slot.
    for (size_t i = 0; i == 0 || i < slots_.size(); ++i) own.push_back(OwnMaterial(i));
    return own;
}

void Renderer::SetMaterial(AssetRef<Material> material) {
    // The given material counts as the renderer's own, so it is not copied later and changes reach
    // it directly.
    FirstSlot() = {material, material};
}

void Renderer::SetMaterials(std::vector<AssetRef<Material>> materials) {
    SetSharedMaterials(std::move(materials));
    for (MaterialSlot& slot : slots_) slot.own = slot.shared;
}

bool Renderer::isVisible() const {
    // The frame before counts too, as this one may not be drawn yet: in frame 10, a renderer last
    // drawn in 9 is visible.
    return lastDrawnFrame_ && *lastDrawnFrame_ >= Time::frame() - 1;
}

void Renderer::OnEnabled() {
    Global<RenderLists>().Add(*this);
}

void Renderer::OnDisabled() {
    Global<RenderLists>().Remove(*this);
}

const Material* Renderer::DrawnMaterial(size_t index) const {
    if (slots_.empty()) return defaultMaterial().get();
    // Submeshes beyond the last slot reuse it: three submeshes with two slots take slots 0, 1 and
    // 1.
    const MaterialSlot& slot = slots_[std::min(index, slots_.size() - 1)];
    if (slot.own) return slot.own.get();
    return slot.shared ? slot.shared.get() : defaultMaterial().get();
}

void Renderer::SubmitSubMeshes(const GeometryBuffer& buffer, DrawCall pattern, std::vector<DrawCall>& calls) const {
    // The calls only point to the buffer and materials, which must live until the calls are drawn.
    pattern.geometry = &buffer;
    for (size_t i = 0; i < buffer.geometry().subMeshCount(); ++i) {
        pattern.range = buffer.geometry().SubMesh(i);
        pattern.material = DrawnMaterial(i);
        calls.push_back(pattern);
    }
}

Renderer::MaterialSlot& Renderer::FirstSlot() {
    return slots_.empty() ? slots_.emplace_back() : slots_.front();
}

AssetRef<Material> Renderer::OwnMaterial(size_t index) {
    const Material* drawn = DrawnMaterial(index);
    // Comes before `FirstSlot`, so that no empty slot is added when there is nothing to copy.
    if (!drawn) return nullptr;
    // Only index 0 may lack a slot; a higher one must be below the number of slots.
    MaterialSlot& slot = index == 0 ? FirstSlot() : slots_[index];
    if (!slot.own) slot.own = drawn->Copy();
    return slot.own;
}

}  // namespace vuror::platform
