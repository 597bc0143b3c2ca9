/*
 * Keeps the latest operation asked of an effect node and switches the node off while its quality
 * flag is false. Callers store their operation first, then ask whether to go on.
 */
#include "presentation/components/EffectQualityAdapter.h"

namespace vuror {

void EffectQualityAdapter::SetReactiveAction(Handle<Transform> targetNode, Callback callback) {
    if (!targetNode || !callback) return;
    const Handle<EffectQualityAdapter> adapter = targetNode->object().GetComponent<EffectQualityAdapter>();
    if (!adapter) return;
    adapter->isAfterAwake = true;
    adapter->ReactiveCall = std::move(callback);
}

bool EffectQualityAdapter::IsEffectShutOff(Handle<Transform> node) {
    if (!node) return false;
    const Handle<EffectQualityAdapter> adapter = node->object().GetComponent<EffectQualityAdapter>();
    return adapter && adapter->IsEffectShutOff_Internal();
}

void EffectQualityAdapter::SetActiveForEffect(bool isActive) {
    ReactiveCall = Callback(this, [this, isActive] { object().SetActive(isActive); });
    // When shut off, the call is only kept; otherwise it runs at once and stays kept.
    if (!IsEffectShutOff_Internal()) ReactiveCall();
}

void EffectQualityAdapter::OnEnabled() {
    // Catches an object that was activated without going through the adapter.
    if (IsEffectShutOff_Internal()) object().SetActive(false);
}

void EffectQualityAdapter::OnDestruction() {
    isAfterAwake = false;
    ReactiveCall = nullptr;
}

}  // namespace vuror
