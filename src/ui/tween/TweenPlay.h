#pragma once
// Plays the tweeners of an object as a sequence: those of one tween group together, and the groups one after another.
// A tweener with a negative group is left alone.

#include <vector>

#include "platform/ui/tween/Tweener.h"

namespace vuror {

/// Something that can be started and tells when it has ended.
class IPlay {
public:
    virtual void Begin() = 0;
    virtual CallbackList& OnEnd() = 0;

protected:
    ~IPlay() = default;
};

class TweenPlay : public Behaviour, public IPlay {
public:
    /// Its own object unless set.
    Handle<SceneObject> tweenTarget;
    PlayDirection playDirection = PlayDirection::Forward;
    bool includeChildren = false;
    Tweener::Style style = Tweener::Style::Once;
    /// Run when a sequence of style Once ends.
    CallbackList onFinished;

    void Begin() override;
    CallbackList& OnEnd() override { return onFinished; }
    void Play(PlayDirection direction);
    void PlayForward() { Play(PlayDirection::Forward); }
    void PlayReverse() { Play(PlayDirection::Reverse); }
    /// Plays the current group.
    void Play();
    static void Play(Tweener& tweener, PlayDirection direction) { tweener.Replay(direction == PlayDirection::Forward); }

    void Toggle();
    void Pause();
    /// Plays the paused group again from its beginning.
    void Resume();

    /// Collects the sequence anew, with every tweener rewound and disabled.
    void UpdateTween();
    void ResetToBeginning();
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();
    /// Only for a tweener of the sequence.
    void AddTweenEvent(Handle<Tweener> tweener, Callback call);
    std::vector<Handle<Tweener>> GetTweenerByGroup(int group) const;

protected:
    void OnCreation() override;

private:
    struct Member {
        Handle<Tweener> tweener;
        int group;
    };

    void OnTweenerFinished();
    int size() const { return static_cast<int>(mTweens.size()); }
    std::vector<Handle<Tweener>> currentGroup() const;
    /// Puts `index` on the last or on the first member of its group.
    void MoveToGroupEnd(bool last);

    /// Sorted by group.
    std::vector<Member> mTweens;
    /// Marks the current group; while that plays, its far end.
    int index = 0;
    /// The members of the current group that have yet to finish.
    int count = 0;
};

}  // namespace vuror
