#include "platform/base/Global.h"

#include <array>
#include <vector>

#include "platform/base/Object.h"

namespace vuror::platform {
namespace {

struct ResetLists {
    /// One list for each phase, then the globals' destroyers.
    std::array<std::vector<void (*)()>, 4> steps;
    std::vector<std::function<void()>> restorers;
};

ResetLists& Lists() {
    static auto* lists = new ResetLists;
    return *lists;
}

bool RunNextStep() {
    for (auto& steps : Lists().steps) {
        if (steps.empty()) continue;
        const auto step = steps.back();
        steps.pop_back();
        step();
        ReleaseDestroyedObjects();
        return true;
    }
    return false;
}

}  // namespace

void detail::DestroyAtReset(void (*destroy)()) {
    Lists().steps.back().push_back(destroy);
}

void detail::RestoreAtEveryReset(std::function<void()> restore) {
    Lists().restorers.push_back(std::move(restore));
}

void BeforeProcessReset(void (*shutDown)(), ResetPhase phase) {
    Lists().steps[static_cast<size_t>(phase)].push_back(shutDown);
}

void ResetProcessState() {
    // A destructor may bring another global to life, so the lists are drained rather than walked.
    do {
        while (RunNextStep()) continue;
        for (const auto& restore : Lists().restorers) restore();
    } while (RunNextStep());
}

}  // namespace vuror::platform
