/*
 * Keeps a list of children, passes stop and destruction down to them, and ends itself once they
 * have all ended. Each child added carries a delegate to `OnSubActionEnd`, so the list and the
 * delegates have to change together. Loops over the list use an index because a child's end can
 * change it.
 */
#include "skill/action/CompositeAction.h"

#include <algorithm>

namespace vuror {

void CompositeAction::AddAction(ActionRef child) {
    if (IsDestroyed() || !child || child->IsDestroyed()) return;
    if (std::ranges::find(mActions, child) != mActions.end()) return;
    child->OnActionEndCallback.Add({this, &CompositeAction::OnSubActionEnd});
    mActions.push_back(std::move(child));
}

void CompositeAction::RemoveAction(const ActionRef& child) {
    const auto listed = std::ranges::find(mActions, child);
    if (listed == mActions.end() || child->IsDestroyed()) return;
    child->OnActionEndCallback.Remove({this, &CompositeAction::OnSubActionEnd});
    // Removing the last live child does not end the composite, since only the end of a child runs
    // that check.
    mActions.erase(listed);
}

void CompositeAction::AttachSubAction(ActionRef child) {
    if (!child || !gameObject() || !child->gameObject()) return;
    Transform& node = *child->transform();
    node.SetParent(transform());
    node.SetLocalPosition(kZero);
    node.SetLocalRotation(kNoRotation);
    AddAction(std::move(child));
}

// By index, in case a stop or a destruction adds to the list.
void CompositeAction::StopActions() {
    for (size_t i = 0; i < mActions.size(); ++i) mActions[i]->Stop();  // NOLINT(modernize-loop-convert)
}

void CompositeAction::DestroyActions() {
    for (size_t i = 0; i < mActions.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!mActions[i]->IsAutoDestroy) mActions[i]->Destroy();
    }
}

bool CompositeAction::isActionsDestroyed() const {
    // True for an empty list as well, so a caller cannot tell from this that there ever was a
    // child.
    return std::ranges::all_of(mActions, &BaseAction::IsDestroyed);
}

void CompositeAction::OnStop() {
    StopActions();
    BaseAction::OnStop();
}

void CompositeAction::OnDestroy() {
    DestroyActions();
    // A spared child must not end this action's next run.
    for (const ActionRef& child : std::exchange(mActions, {})) {
        child->OnActionEndCallback.Remove({this, &CompositeAction::OnSubActionEnd});
    }
    // The base destroys the node, so it comes after the children, whose nodes may hang on it
    // through `AttachSubAction`.
    BaseAction::OnDestroy();
}

void CompositeAction::OnSubActionEnd(BaseAction& /*child*/) {
    // With three children, the first two ends find a live sibling and the third destroys the
    // composite. Ends caused by this action's own destruction are filtered out by `IsEnding`.
    if (!IsEnding() && isActionsDestroyed()) Destroy();
}

}  // namespace vuror
