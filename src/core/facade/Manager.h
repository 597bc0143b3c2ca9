// The base of the managers that "StartUp" attaches to the global object. The command finds a manager's class in the
// type registry, so register it under its own class name, in any module.
#pragma once

#include "core/facade/Base.h"

namespace vuror {

class Manager : public Base {};

}  // namespace vuror
