#pragma once
// The base of the UI's tweens. While enabled it moves a factor between 0 and 1, shapes it and hands it to `OnUpdate`.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Curve.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/CallbackList.h"

namespace vuror::platform {

enum class PlayDirection { Reverse = -1, Toggle = 0, Forward = 1 };

/// The game's messages, as far as tweeners need them.
class TweenTriggerSource {
public:
    /// Nothing for a name that stands for no message.
    virtual std::optional<int> FindMessage(const std::string& name) = 0;
    /// Has each message of that id call `replay` with the direction it asks for. Gives the call that ends this.
    virtual Callback Listen(int id, Delegate<void(bool forward)> replay) = 0;

protected:
    ~TweenTriggerSource() = default;
};

class Tweener : public Behaviour {
public:
    enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    Easing method = Easing::Linear;
    bool steeperCurves = false;
    /// Applied after the easing, unless it is empty.
    Curve animationCurve;
    Style style = Style::Once;
    float delay = 0;
    float duration = 1;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    /// After the finish callbacks, the method of that name is called on the receiver with the tweener.
    Handle<SceneObject> eventReceiver;
    std::string callWhenFinished;
    std::string tweenName;
    /// The names of the UI messages that replay it once `RegisterEvents` has run.
    std::vector<std::string> eventCodes;

    /// The tweener whose finish callbacks are running.
    static Handle<Tweener> current();
    /// The source must last as long as the process.
    static void SetTriggerSource(TweenTriggerSource* source);

    /// The signed step of the factor per second; 1000 for a duration of 0.
    float amountPerDelta() const;
    PlayDirection direction() const { return isForward_ ? PlayDirection::Forward : PlayDirection::Reverse; }
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor) { factor_ = Clamp01(factor); }

    /// Goes on from where it is.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Turns round, or sets off forward from the start.
    void Toggle();
    /// Plays from the beginning of the present direction.
    virtual void Begin();
    /// Plays from the beginning of that direction.
    virtual void Replay(bool forward);
    /// Shows the beginning of the present direction.
    virtual void ResetToBeginning();
    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    /// The finish callbacks; null after `RemoveFinishList`, until one is set or added.
    CallbackList* OnEnd() { return hasFinishList_ ? &onFinished_ : nullptr; }
    void SetOnFinished(Callback call, CallbackList::Repeat repeat = CallbackList::Repeat::Always);
    void AddOnFinished(Callback call, CallbackList::Repeat repeat = CallbackList::Repeat::Always);
    void RemoveOnFinished(const Callback& call) { onFinished_.Remove(call); }
    void RemoveFinishList();

    void RegisterEvents();
    void UnRegisterEvents();

protected:
    /// `factor` has been eased, and a curve may have taken it outside 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void OnFirstFrame() override { Advance(0); }
    void OnDestruction() override { UnRegisterEvents(); }
    /// Readies one plain run forward, without sampling.
    void Restart(float seconds);

    /// While set, its time stands still.
    bool isPause = false;

private:
    friend void RegisterTweenerTypes(class TypeRegistry& types);

    struct Trigger {
        int id;
        Callback stopListening;
    };

    void OnFrame() override;
    void Advance(float seconds);
    void Finish();

    float factor_ = 0;
    bool isForward_ = true;
    /// How much of the delay has passed.
    float waited_ = 0;
    CallbackList onFinished_;
    bool hasFinishList_ = true;
    std::vector<Trigger> nEventCodes;
};

}  // namespace vuror::platform
