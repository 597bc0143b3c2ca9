/*
 * Plays or stops an effect's particle systems and animators, and switches its object on or off
 * after a wait. Both components first leave the request on the node's quality adapter and go on
 * only if the node is not shut off. EffectDelayActive then runs a routine that calls
 * EffectPlayTool while the object is active.
 */
#include "presentation/components/EffectDelayActive.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/components/EffectQualityAdapter.h"

namespace vuror {

void EffectPlayTool::OnCreation() {
    if (particle.empty()) particle = object().GetComponentsInChildren<ParticleSystem>();
    if (animator.empty()) animator = object().GetComponentsInChildren<Animator>();
}

void EffectPlayTool::CollectObjects() {
    particle = object().GetComponentsInChildren<ParticleSystem>();
    animator = object().GetComponentsInChildren<Animator>();
}

void EffectPlayTool::ShowEffect(bool isShow, Handle<SceneObject> obj) {
    if (!obj) return;
    Apply(isShow, obj->GetComponentsInChildren<ParticleSystem>(), obj->GetComponentsInChildren<Animator>());
}

void EffectPlayTool::Run(bool play) {
    // Stored before the check, so a node that is shut off still holds the latest request.
    EffectQualityAdapter::SetReactiveAction(transform(), Callback(this, [this, play] { play ? Play() : Stop(); }));
    if (EffectQualityAdapter::IsEffectShutOff(transform())) return;
    Apply(play, particle, animator);
}

void EffectPlayTool::Apply(bool play, const std::vector<Handle<ParticleSystem>>& systems,
                           const std::vector<Handle<Animator>>& animators) {
    // Each system alone: the list holds the ones below as well.
    for (Handle<ParticleSystem> system : systems) {
        if (!system) continue;
        play ? system->Play(WithChildren::No) : system->Stop(WithChildren::No);
    }
    for (Handle<Animator> each : animators) {
        if (!each) continue;
        each->SetSpeed(play ? 1.0f : 0.0f);
        each->Play(Animator::kCurrentState, 0.0f);
    }
}

void EffectDelayActive::SetActive(bool isActive, float delay) {
    EffectQualityAdapter::SetReactiveAction(transform(),
                                            Callback(this, [this, isActive, delay] { SetActive(isActive, delay); }));
    if (EffectQualityAdapter::IsEffectShutOff(transform())) return;
    if (!cMgr) cMgr = std::make_unique<CoroutineManager>();
    // Without this an older wait could win: a hide due in 2 seconds would still land after a show
    // asked for in between.
    if (activeTask) cMgr->StopCoroutine(activeTask);
    // The routine belongs to `cMgr`, not to the object, whose own routines end when it is
    // deactivated.
    activeTask = cMgr->StartCoroutine(SetActive_IEnumerator(isActive, delay), true);
}

Routine EffectDelayActive::SetActive_IEnumerator(bool isActive, float delay) {
    if (delay > 0) {
        co_await Seconds{delay};
    } else {
        co_await EndOfFrame{};
    }
    if (isActive) {
        object().SetActive(true);
        co_await EndOfFrame{};
        if (playTool) playTool->Play();
    } else {
        // Stopping comes before hiding, so the systems and animators are reached while the object
        // is still active.
        if (playTool) playTool->Stop();
        co_await EndOfFrame{};
        object().SetActive(false);
    }
}

// The routine uses this component after each wait, so it must end first.
void EffectDelayActive::OnDestruction() {
    if (cMgr) cMgr->StopAllCoroutine();
    cMgr.reset();
    activeTask = nullptr;
}

}  // namespace vuror
