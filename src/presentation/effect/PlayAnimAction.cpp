/*
 * Runs a perform's animation as one routine: delay, start, and, if the row asks for it, a wait and
 * the stop.
 */
#include "presentation/effect/PlayAnimAction.h"

#include "data/IdList.h"
#include "data/PerformData.h"
#include "platform/base/Random.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// No time at all still lasts to the end of the frame.
Routine Wait(float seconds) {
    if (seconds > 0) {
        co_await Seconds{seconds};
    } else {
        co_await EndOfFrame{};
    }
}

int AnyOf(std::span<const int> variants) {
    // The list must not be empty. With three variants `Range(0, 3)` draws 0, 1 or 2; a single
    // variant leaves the game's random sequence untouched.
    if (variants.size() == 1) return variants.front();
    return variants[static_cast<size_t>(Random::Game().Range(0, static_cast<int>(variants.size())))];
}

}  // namespace

void PlayAnimAction::OnPlay() {
    data = PerformDataMgr::Instance().GetVo(performId);
    StartRoutine(Animate());
}

Routine PlayAnimAction::Animate() {
    if (action_unit && action_unit->isLive() && data && !Each(data->action_indexs).empty()) {
        co_await Wait(data->action_delay());
        SetPlaying(true, AnyOf(*data->action_indexs));
        // Without this flag the animation is left on and the action ends right after starting it.
        if (data->isEndAction) {
            co_await Wait(data->action_time());
            SetPlaying(false, 0);
        }
    }
    Destroy();
}

void PlayAnimAction::SetPlaying(bool playing, int index) const {
    // The unit may have gone during a wait.
    if (action_unit) action_unit->FacadeAnimController().PlayAnim(data->action_type, playing, index);
}

}  // namespace vuror
