#pragma once
// The quality switch of an effect node, set on its template. A node whose adapter says false is shut off: it stays
// hidden, and the show, hide, play and stop calls on it only leave themselves behind as `ReactiveCall`.

#include <optional>

#include "platform/scene/Behaviour.h"

namespace vuror {

class EffectQualityAdapter : public Behaviour {
public:
    /// Replaces the call kept on the node's adapter; nothing without a node, a callback or an adapter.
    static void SetReactiveAction(Handle<Transform> targetNode, Callback callback);
    /// A node without an adapter is never shut off.
    static bool IsEffectShutOff(Handle<Transform> node);
    /// An unset flag does not shut the effect off.
    bool IsEffectShutOff_Internal() const { return IsHighQuality.has_value() && !*IsHighQuality; }
    void SetActiveForEffect(bool isActive);
    void GetFlag() {}

    std::optional<bool> IsHighQuality;
    /// The operation that most recently asked to show, hide, play or stop this effect. It never owns the component.
    Callback ReactiveCall;
    bool isAfterAwake = false;

private:
    void OnCreation() override { isAfterAwake = true; }
    void OnEnabled() override;
    void OnDestruction() override;
};

}  // namespace vuror
