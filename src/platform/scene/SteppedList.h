#pragma once
// The components of one class that a stage of the frame steps, in the order they joined. A process-wide list: a
// component joins when it has work, and drops out by itself when it is disabled, destroyed or done.

#include <vector>

#include "platform/base/Failure.h"
#include "platform/base/Global.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {

/// T befriends the list and has `bool isStepped_` and `bool Step()`, which tells whether it wants another step.
template <class T, Stage kStage>
class SteppedList {
public:
    SteppedList() {
        FrameLoop::AddStep(kStage, [] { Global<SteppedList>().StepAll(); });
    }

    static void Join(T& component) {
        if (std::exchange(component.isStepped_, true)) return;
        Global<SteppedList>().members_.push_back(component);
    }

private:
    void StepAll() {
        // Those that join during the walk wait for the next frame.
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            T* member = members_[i].get();
            bool goesOn = false;
            if (member && member->isActiveAndEnabled()) RunGuarded("step", member, [&] { goesOn = member->Step(); });
            if (goesOn) continue;
            if (member) member->isStepped_ = false;
            members_[i] = nullptr;
        }
        std::erase_if(members_, [](Handle<T> member) { return !member; });
    }

    std::vector<Handle<T>> members_;
};

}  // namespace vuror::platform
