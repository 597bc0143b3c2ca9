/*
 * Holds the played actions in a map by id, and the ended ones in a batch that lives until the
 * frame is over. `Adopt` enters an action and `Release` moves it to the batch, so a method still
 * running on it keeps a valid object.
 */
#include "skill/action/LiveActions.h"

#include "platform/base/Failure.h"
#include "platform/base/Global.h"
#include "platform/base/Object.h"
#include "skill/action/BaseAction.h"

namespace vuror {

struct LiveActions::Ended : Tracked {
    // Expires before `actions` is freed, so a `Release` set off by that starts a new batch instead
    // of adding to this dying one.
    ~Ended() override { Expire(); }

    std::vector<ActionRef> actions;
};

void LiveActions::DestroyAll() {
    LiveActions& live = Global<LiveActions>();
    if (std::exchange(live.isTearingDown_, true)) return;
    // Takes the first entry afresh each round, because a `Destroy` can end other actions and so
    // change the map.
    while (!live.actionsById_.empty()) {
        const ActionRef action = live.actionsById_.begin()->second;
        // Erased before the call, so the loop advances even when `Destroy` fails.
        live.actionsById_.erase(action->actionId);
        RunGuarded("destroying an action", action.get(), [&] { action->Destroy(); });
    }
    live.isTearingDown_ = false;
}

bool LiveActions::isTearingDown() {
    return Global<LiveActions>().isTearingDown_;
}

size_t LiveActions::count() {
    return Global<LiveActions>().actionsById_.size();
}

std::vector<ActionRef> LiveActions::All() {
    std::vector<ActionRef> all;
    for (const auto& [id, action] : Global<LiveActions>().actionsById_) all.push_back(action);
    return all;
}

void LiveActions::Adopt(ActionRef action) {
    auto& actions = Global<LiveActions>().actionsById_;
    const int id = action->actionId;
    // The end is only a hint, cheap for the highest id; an older action played anew still lands in
    // id order.
    actions.try_emplace(actions.end(), id, std::move(action));
}

void LiveActions::Release(ActionRef action) {
    LiveActions& live = Global<LiveActions>();
    if (!live.endedThisFrame_) {
        auto ended = std::make_unique<Ended>();
        live.endedThisFrame_ = ended.get();
        ReleaseAfterFrame(std::move(ended));
    }
    live.actionsById_.erase(action->actionId);
    live.endedThisFrame_->actions.push_back(std::move(action));
}

}  // namespace vuror
