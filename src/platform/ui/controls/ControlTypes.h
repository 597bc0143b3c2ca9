#pragma once

namespace vuror::platform {

class TypeRegistry;

/// The input camera, the event listener and the controls. `RegisterUiTypes` calls it.
void RegisterControlTypes(TypeRegistry& types);

}  // namespace vuror::platform
