// Reads one setting from the script global at a dotted path. A value of the wrong kind is logged and leaves the field
// as it is; so does a missing boolean or vector, while a missing number reads as 0.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace vuror {

void ReadScriptSetting(const std::string& path, float& field);
/// Truncates toward zero.
void ReadScriptSetting(const std::string& path, int& field);
void ReadScriptSetting(const std::string& path, bool& field);
void ReadScriptSetting(const std::string& path, Vec3& field);

}  // namespace vuror
