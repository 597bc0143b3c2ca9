/*
 * Looks for `Owner` on its own object when none was set.
 */
#include "presentation/tools/ContentTools.h"

#include "unit/Entity.h"

namespace vuror {

void PreViewTool::OnFirstFrame() {
    if (!Owner) Owner = object().GetComponent<Entity>();
}

}  // namespace vuror
