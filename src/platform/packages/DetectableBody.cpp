/*
 * Maps collider instance ids to enabled bodies, so that a collider leads to its body in one
 * lookup. Bodies enter the table when enabled and leave it when disabled.
 */
#include "platform/packages/DetectableBody.h"

#include <unordered_map>

#include "platform/base/Global.h"
#include "platform/physics/Collider.h"

namespace vuror::platform {
namespace {

struct BodyTable {
    std::unordered_map<int, Handle<DetectableBody>> byColliderId;
};

}  // namespace

Handle<DetectableBody> DetectableBody::WithCollider(int colliderId) {
    const auto& table = Global<BodyTable>().byColliderId;
    const auto found = table.find(colliderId);
    return found == table.end() ? nullptr : found->second;
}

void DetectableBody::OnEnabled() {
    if (!collider) collider = object().GetComponent<Collider>();
    if (!collider) return;
    listedColliderId_ = collider->instanceId();
    Global<BodyTable>().byColliderId[listedColliderId_] = this;
}

void DetectableBody::OnDisabled() {
    // The id noted on enabling is used because `collider` may have changed since. If another body
    // has listed the same collider meanwhile, the entry is that body's and stays.
    if (WithCollider(listedColliderId_).get() == this) Global<BodyTable>().byColliderId.erase(listedColliderId_);
}

}  // namespace vuror::platform
