#pragma once
// What every platform header shares: the namespace, which the game sees unqualified, and the type of raw bytes.

#include <string>

namespace vuror::platform {

/// Binary data. It is a string because it crosses to and from the scripts as one.
using Bytes = std::string;

}  // namespace vuror::platform

namespace vuror {
using namespace platform;
}
