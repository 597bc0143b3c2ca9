#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// Every class and file loader of the client, from the platform upwards. The client and the packer both start with it.
void RegisterAllTypes(TypeRegistry& types);

}  // namespace vuror
