#pragma once

namespace vuror::platform {

class TypeRegistry;

/// The tweener base and the stock tweens. `RegisterUiTypes` calls it.
void RegisterTweenerTypes(TypeRegistry& types);

}  // namespace vuror::platform
