#include "platform/base/Tracked.h"

#include <vector>

#include "platform/base/TypeRegistry.h"

namespace vuror::platform {
namespace {

/// Slot 0 is never handed out, so that the default handle reads as null.
constinit detail::Slot nullSlot;

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<uint32_t> free;
};

// Never reset: generations go on rising, so a handle left over from before a reset stays null.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit detail::Slot* detail::slots = &nullSlot;

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        handle_.slot = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
        detail::slots = table.slots.data();
    } else {
        handle_.slot = table.free.back();
        table.free.pop_back();
    }
    detail::Slot& slot = detail::slots[handle_.slot];
    slot.target = this;
    slot.life = 0;
    handle_.generation = ++slot.generation;
}

Tracked::~Tracked() {
    Expire();
    Table().free.push_back(handle_.slot);
}

void Tracked::Expire() {
    detail::slots[handle_.slot].target = nullptr;
}

void Tracked::BeginNewLife() {
    ++detail::slots[handle_.slot].life;
}

size_t Tracked::liveCount() {
    // Slot 0 is never taken.
    return Table().slots.size() - 1 - Table().free.size();
}

std::string Tracked::Describe() const {
    return TypeInfo::For(typeid(*this)).name;
}

const TypeInfo& Tracked::FindType() const {
    type_ = &TypeRegistry::Instance().NearestType(*this);
    return *type_;
}

void detail::ThrowMissing(const std::type_info& type) {
    throw MissingObject("the " + TypeInfo::For(type).name + " is missing or has been destroyed");
}

}  // namespace vuror::platform
