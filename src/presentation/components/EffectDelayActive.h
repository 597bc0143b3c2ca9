#pragma once
// Shows or hides an effect after a delay, and plays or stops its particles and animators around that. Both sit on
// effect templates; the quality switch can hold either back.

#include <vector>

#include "core/task/CoroutineManager.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Animator;
class ParticleSystem;
}  // namespace vuror::platform

namespace vuror {

class EffectPlayTool : public Behaviour {
public:
    /// Takes the active systems and animators of its tree again.
    void CollectObjects();
    void Play() { Run(true); }
    /// Leaves each animator frozen at the start of its current state.
    void Stop() { Run(false); }
    /// What is active below the object now, without the quality check.
    static void ShowEffect(bool isShow, Handle<SceneObject> obj);

    std::vector<Handle<ParticleSystem>> particle;
    std::vector<Handle<Animator>> animator;

private:
    void OnCreation() override;
    void Run(bool play);
    static void Apply(bool play, const std::vector<Handle<ParticleSystem>>& systems,
                      const std::vector<Handle<Animator>>& animators);
};

class EffectDelayActive : public Behaviour {
public:
    /// Shows (true) or hides (false) the effect after `delay` game seconds, ending an earlier such wait.
    void SetActive(bool isActive, float delay);
    Routine SetActive_IEnumerator(bool isActive, float delay);
    bool activeInHierarchy() const { return object().activeInHierarchy(); }

    Handle<EffectPlayTool> playTool;
    std::unique_ptr<CoroutineManager> cMgr;
    Task activeTask;

private:
    void OnCreation() override { playTool = object().GetComponent<EffectPlayTool>(); }
    void OnDestruction() override;
};

}  // namespace vuror
