/*
 * Reads the shadow setting once, so later changes go unnoticed.
 */
#include "camera/fog/UseLight.h"

#include "core/settings/GlobalSettings.h"

namespace vuror {

void UseLight::OnFirstFrame() {
    if (!GlobalSettings::useShadow()) object().SetActive(false);
}

}  // namespace vuror
