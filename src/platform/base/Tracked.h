#pragma once
// The base of everything that others refer to without owning it: scene objects, components, assets, actions,
// singletons. It holds a slot in one table, which is what a `Handle` points at and what makes it a possible owner of
// delegates and routines. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Platform.h"

namespace vuror::platform {

class Tracked;
class TypeInfo;

namespace detail {
struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 0;
    uint32_t life = 0;
};
extern Slot* slots;
}  // namespace detail

/// A slot and the generation it was taken in. The default one never resolves.
struct RawHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const RawHandle&) const = default;
    uint64_t bits() const { return uint64_t{generation} << 32 | slot; }
    /// Whether it ever pointed at something.
    bool isSet() const { return slot != 0; }

    Tracked* Resolve() const {
        const detail::Slot& entry = detail::slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }
    Tracked* Resolve(uint32_t life) const { return detail::slots[slot].life == life ? Resolve() : nullptr; }
    uint32_t life() const { return detail::slots[slot].life; }
};

class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    RawHandle rawHandle() const { return handle_; }
    /// Whether its handles read as null although its memory is still there.
    bool isExpired() const { return handle_.Resolve() == nullptr; }

    /// The most derived of its classes that the type registry knows. Not for use in constructors.
    const TypeInfo& type() const { return type_ ? *type_ : FindType(); }

    /// A share in the object, where it is shared. Payloads and running routine steps hold it.
    virtual std::shared_ptr<void> Share() { return nullptr; }
    /// What stands for this object where one of another class is wanted: a scene object offers its components.
    virtual Tracked* Facet(const TypeInfo& /*wanted*/) { return nullptr; }
    /// How the log names it.
    virtual std::string Describe() const;

    /// How many exist now, of every class: scene objects, components, assets, actions, running routines and the rest.
    static size_t liveCount();

protected:
    /// Makes every handle to it read as null, ahead of its destructor.
    void Expire();
    /// Makes every `LifeHandle` and payload that holds it read as null; plain handles go on.
    void BeginNewLife();

private:
    const TypeInfo& FindType() const;

    RawHandle handle_;
    mutable const TypeInfo* type_ = nullptr;
};

}  // namespace vuror::platform
