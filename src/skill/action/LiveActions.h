#pragma once
// The one owner of every action that has been played and not yet destroyed.

#include <map>
#include <memory>
#include <vector>

#include "platform/base/Handle.h"

namespace vuror {

class BaseAction;

class LiveActions {
public:
    /// For the end of a battle: destroys every action, the oldest first. Meanwhile the creators make none.
    static void DestroyAll();
    static bool isTearingDown();

    static size_t count();
    /// The oldest first.
    static std::vector<std::shared_ptr<BaseAction>> All();

private:
    friend class BaseAction;
    struct Ended;

    static void Adopt(std::shared_ptr<BaseAction> action);
    /// Lets go of it when the frame is over.
    static void Release(std::shared_ptr<BaseAction> action);

    std::map<int, std::shared_ptr<BaseAction>> actionsById_;
    Handle<Ended> endedThisFrame_;
    bool isTearingDown_ = false;
};

}  // namespace vuror
