#pragma once
// What the fuzz targets share. Each target reads one input the way the client reads that kind of file or message, and
// accepts only the errors that the reader promises: anything else that escapes, and every crash, hang or sanitizer
// report, is a finding.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace vuror::fuzz {

/// The input as the text or bytes the readers take.
inline std::string_view Input(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Drops the log, which malformed input fills with error lines. VUROR_FUZZ_LOG=1 keeps it, to see why an input fails.
/// Call it from `LLVMFuzzerInitialize`.
void Start();

/// For an error that the reader promises. With VUROR_FUZZ_LOG=1 it is printed.
void Refused(const std::exception& error);

/// What the end of a frame does: frees the assets that nobody holds and the memory of destroyed objects.
void EndOfFrame();

}  // namespace vuror::fuzz
