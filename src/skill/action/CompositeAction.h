#pragma once
// An action with children, which it stops and destroys with itself. It ends in the call in which its last child ends;
// one that never had a child runs until it is destroyed.

#include <vector>

#include "skill/action/BaseAction.h"

namespace vuror {

class CompositeAction : public BaseAction {
public:
    /// Ignores a child that is null, destroyed or listed already, so a creator's answer can be passed as it is. Once
    /// the composite is destroyed it takes no child: that one plays on without a parent.
    virtual void AddAction(ActionRef child);
    /// The child plays on.
    void RemoveAction(const ActionRef& child);
    /// Adds the child and hangs its node on this action's node. Does nothing unless both have one.
    void AttachSubAction(ActionRef child);

    void StopActions();
    /// Spares the children that are `IsAutoDestroy`. The end of the last child destroys the composite too.
    void DestroyActions();
    bool isActionsDestroyed() const;

    /// Ended children stay listed.
    const std::vector<ActionRef>& children() const { return mActions; }

protected:
    void OnStop() override;
    void OnDestroy() override;
    virtual void OnSubActionEnd(BaseAction& child);

    /// Walk it by index: a child's end may append to it or empty it.
    std::vector<ActionRef> mActions;
};

}  // namespace vuror
