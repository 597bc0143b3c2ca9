/*
 * Looks up the type that a binary record names, refusing whatever `ReadBinary` could not build a
 * record of.
 */
#include "core/serial/UBinder.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

const TypeInfo* UBinder::BindToType(std::string_view /*assemblyName*/, std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // An exact full name is required, whatever other match `Find` may make.
    return type && type->fullName == typeName && type->makeRecord ? type : nullptr;
}

}  // namespace vuror
