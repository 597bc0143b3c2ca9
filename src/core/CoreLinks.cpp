/*
 * Makes the single CoreLinks on first use and keeps it afterwards.
 */
#include "core/CoreLinks.h"

namespace vuror {

CoreLinks& CoreLinks::Instance() {
    static auto* const links = new CoreLinks();
    return *links;
}

}  // namespace vuror
