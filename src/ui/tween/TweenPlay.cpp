/*
 * Runs groups of tweeners in turn by counting finishes. UpdateTween() builds the sorted list and
 * hooks OnTweenerFinished() to its members; Play() sets count to the size of the current group and
 * starts it. When count reaches zero, OnTweenerFinished() steps index to the neighbouring group,
 * loops, turns round or runs onFinished. Begin() is the full start, in the order collect, rewind,
 * play.
 */
#include "ui/tween/TweenPlay.h"

#include <algorithm>

namespace vuror {

void TweenPlay::OnCreation() {
    // Only prepares the sequence; nothing is started here.
    UpdateTween();
    ResetToBeginning();
}

void TweenPlay::Begin() {
    UpdateTween();
    ResetToBeginning();
    Play();
}

void TweenPlay::Play(PlayDirection direction) {
    playDirection = direction;
    Begin();
}

void TweenPlay::UpdateTween() {
    const SceneObject& target = tweenTarget ? *tweenTarget : object();
    mTweens.clear();
    for (const Handle<Tweener>& tweener :
         includeChildren ? target.GetComponentsInChildren<Tweener>() : target.GetComponents<Tweener>()) {
        if (tweener->tweenGroup >= 0) mTweens.push_back({tweener, tweener->tweenGroup});
    }
    // MoveToGroupEnd() searches by group and needs this order. Members of one group keep the order
    // in which they were found.
    std::ranges::stable_sort(mTweens, {}, &Member::group);
    // The list may have shrunk since the last time; an empty one gives 0.
    index = Clamp(index, 0, std::max(size() - 1, 0));

    for (const Member& member : mTweens) {
        member.tweener->ResetToBeginning();
        // A member that looped by itself would not finish, and the group's count would not reach
        // zero.
        member.tweener->style = Tweener::Style::Once;
        member.tweener->SetEnabled(false);
        member.tweener->AddOnFinished({this, &TweenPlay::OnTweenerFinished});
    }
}

void TweenPlay::ResetToBeginning() {
    if (mTweens.empty()) return;
    // Rewinds the group that index marks now, before index moves to the end where the direction
    // starts.
    for (const Handle<Tweener>& tweener : currentGroup()) tweener->ResetToBeginning();
    if (playDirection == PlayDirection::Reverse) index = size() - 1;
    if (playDirection == PlayDirection::Forward) index = 0;
}

void TweenPlay::Play() {
    if (mTweens.empty()) return;
    if (playDirection == PlayDirection::Toggle) return Toggle();
    const std::vector<Handle<Tweener>> members = currentGroup();
    count = static_cast<int>(members.size());
    // From the far end a single step leaves the group: with groups 0, 0, 1, playing forward puts
    // index on 1, and the next is 2.
    MoveToGroupEnd(playDirection == PlayDirection::Forward);
    for (const Handle<Tweener>& tweener : members) Play(*tweener, playDirection);
}

void TweenPlay::Toggle() {
    for (const Handle<Tweener>& tweener : currentGroup()) tweener->SetEnabled(!tweener->enabled());
}

void TweenPlay::Pause() {
    for (const Handle<Tweener>& tweener : currentGroup()) tweener->SetEnabled(false);
}

void TweenPlay::Resume() {
    for (const Handle<Tweener>& tweener : currentGroup()) tweener->SetEnabled(true);
    Play();
}

void TweenPlay::OnTweenerFinished() {
    if (--count != 0 || mTweens.empty()) return;
    const bool forward = playDirection == PlayDirection::Forward;
    const int next = index + (playDirection == PlayDirection::Toggle ? 0 : (forward ? 1 : -1));
    if (next >= 0 && next < size()) {
        index = next;
    } else if (style == Tweener::Style::Loop) {
        index = forward ? 0 : size() - 1;
    } else if (style == Tweener::Style::PingPong) {
        // index stays, so the group that just ended plays back first: two groups A and B run A, B,
        // B, A, A, B.
        playDirection = forward ? PlayDirection::Reverse : PlayDirection::Forward;
    } else {
        return onFinished.Run();
    }
    Play();
}

void TweenPlay::SetStartToCurrentValue() {
    for (const Member& member : mTweens) {
        if (member.tweener) member.tweener->SetStartToCurrentValue();
    }
}

void TweenPlay::SetEndToCurrentValue() {
    for (const Member& member : mTweens) {
        if (member.tweener) member.tweener->SetEndToCurrentValue();
    }
}

void TweenPlay::AddTweenEvent(Handle<Tweener> tweener, Callback call) {
    if (tweener && std::ranges::count(mTweens, tweener, &Member::tweener)) tweener->AddOnFinished(std::move(call));
}

std::vector<Handle<Tweener>> TweenPlay::GetTweenerByGroup(int group) const {
    std::vector<Handle<Tweener>> members;
    for (const Member& member : mTweens) {
        if (member.group == group && member.tweener) members.push_back(member.tweener);
    }
    return members;
}

std::vector<Handle<Tweener>> TweenPlay::currentGroup() const {
    return mTweens.empty() ? std::vector<Handle<Tweener>>() : GetTweenerByGroup(mTweens[index].group);
}

void TweenPlay::MoveToGroupEnd(bool last) {
    const auto members = std::ranges::equal_range(mTweens, mTweens[index].group, {}, &Member::group);
    index = static_cast<int>((last ? members.end() - 1 : members.begin()) - mTweens.begin());
}

}  // namespace vuror
