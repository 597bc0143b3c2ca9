#pragma once

namespace vuror::platform {

/// Adds the loaders of texts, templates, scenes and the bundle manifest.
void AddStandardLoaders();

}  // namespace vuror::platform
