#pragma once
// What the battle asks of the cameras and the HUD, which are above it. The application installs the real presenter;
// without one every request does nothing, and the battle plays the same.

#include "core/UnitHandle.h"
#include "platform/base/Math.h"

namespace vuror {

class BattlePresenter {
public:
    static BattlePresenter& Instance();
    /// The presenter must outlive its use; null puts the idle one back, as does a reset of the process state.
    static void Install(BattlePresenter* presenter);

    virtual ~BattlePresenter() = default;

    // Cameras.

    // HUD.
};

}  // namespace vuror
