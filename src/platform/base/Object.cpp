#include "platform/base/Object.h"

#include <fmt/format.h>
#include <vector>

#include "platform/base/Global.h"

namespace vuror::platform {
namespace {

int lastInstanceId = 0;
const ResetWithProcess kReset{lastInstanceId};

std::vector<std::unique_ptr<Tracked>>& Destroyed() {
    static auto* destroyed = new std::vector<std::unique_ptr<Tracked>>;
    return *destroyed;
}

}  // namespace

Object::Object() : instanceId_(++lastInstanceId) {}

std::string Object::Describe() const {
    return fmt::format("{} \"{}\"", Tracked::Describe(), name());
}

void DestroyImmediate(Handle<Object> object) {
    if (object) object->DestroyNow();
}

void ReleaseAfterFrame(std::unique_ptr<Tracked> destroyed) {
    Destroyed().push_back(std::move(destroyed));
}

void ReleaseDestroyedObjects() {
    std::vector<std::unique_ptr<Tracked>>& destroyed = Destroyed();
    // By index: a destructor may destroy more. The oldest go first, so a component goes before its object.
    for (size_t i = 0; i < destroyed.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        const std::unique_ptr<Tracked> released = std::move(destroyed[i]);
    }
    destroyed.clear();
}

}  // namespace vuror::platform
