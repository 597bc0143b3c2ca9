/*
 * Turns the exception being handled into one line of the error log.
 */
#include "platform/base/Failure.h"

#include <exception>

#include "platform/base/Log.h"

namespace vuror::platform {

void LogCurrentFailure(std::string_view activity, const Tracked* owner) {
    std::string reason = "unknown error";
    try {
        // Rethrows to learn the type; with no exception being handled, this would terminate the
        // program.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Error("{}{} failed: {}", activity, owner ? " of " + owner->Describe() : "", reason);
}

}  // namespace vuror::platform
