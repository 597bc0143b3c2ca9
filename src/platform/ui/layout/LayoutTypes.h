#pragma once

namespace vuror::platform {

class TypeRegistry;

/// The scroll view, the layouts and the anchor. `RegisterUiTypes` calls it.
void RegisterLayoutTypes(TypeRegistry& types);

}  // namespace vuror::platform
