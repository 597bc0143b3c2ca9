#pragma once
// Components on the hero models that menu screens show: the entrance, a tap for a voice, a turn by dragging and a drag
// onto drop targets. The scripts place the models and call these; each reads the primary pointer every frame.

#include <vector>

#include "core/task/CoroutineManager.h"
#include "platform/base/ScriptHandles.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
class Material;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace vuror::platform

namespace vuror {

class Hero;

/// Whether a press that begins now lands on the object's own collider, and not on the UI.
bool PressesObject(const SceneObject& object, Handle<Camera> uiCamera, Handle<Camera> modelCamera, float rayLength);
/// The entrance or victory effect of that resource id, made under the model on first use and restarted after.
void ShowModelEffect(Handle<SceneObject>& effect, std::string_view resId, Handle<SceneObject> model);
/// The hero on the model, when it is in none of its entrance, victory or rest animations.
Handle<Hero> IdleHeroOn(Handle<SceneObject> model);

class ModelAppear final : public Behaviour {
public:
    void InitModel(Handle<SceneObject> model) { m_modelObj = model; }
    void PlayActionAndEffect(bool isMan);
    Routine AppearStop(Handle<Hero> hero);
    void ShowNanAppearEffect();
    void ShowNvAppearEffect();

    Handle<SceneObject> m_modelObj;
    Handle<SceneObject> effect_nanzhujue_appear;
    Handle<SceneObject> effect_nvzhujue_appear;

private:
    void OnCreation() override { m_modelObj = object(); }
    void OnDestruction() override { mCoroutineManager.StopAllCoroutine(); }
    Routine Appear(float delay, bool isMan);

    CoroutineManager mCoroutineManager;
};

class ModelClick final : public Behaviour {
public:
    static constexpr float kRayLength = 9999;

    void InitModel(Handle<SceneObject> model);
    void SetInfo(int spotId, int heroIndex) {
        SpotId = spotId;
        HeroIndex = heroIndex;
    }
    /// Ends a press without asking for a voice.
    void PlayAction() { m_press = false; }

    Handle<SceneObject> m_modelObj;
    Handle<Camera> m_modelCamera;
    Handle<Camera> m_uiCamera;
    bool m_press = false;
    int SpotId = 0;
    /// The hero's place in the player's team, as the scripts count it.
    int HeroIndex = 0;

private:
    void OnFirstFrame() override { InitModel(object()); }
    void OnFrame() override;
    void RequestVoice() const;
};

class ModelRotate final : public Behaviour {
public:
    static constexpr float kRayLength = 999;
    static constexpr float kDegreesPerPixel = 0.4f;

    void InitModel(Handle<SceneObject> model, Handle<Camera> modelCamera, ScriptFunctionRef callback);

    Handle<Camera> m_uiCamera;
    Handle<Camera> m_modelCamera;
    /// The part that turns: the model's child "Model".
    Handle<SceneObject> m_modelObj;
    /// The horizontal pointer travel of the drag, in pixels.
    float m_fDizzinessValue = 0;
    bool m_bCanRotate = false;
    Vec3 m_curFramePoint;
    /// Zero: there is no previous frame.
    Vec3 m_priorFramePoint;
    ScriptFunctionRef m_callback;

private:
    void OnFrame() override;
    void EndDrag();
};

class ModelDrag final : public Behaviour {
public:
    static constexpr float kRayLength = 1000;

    void InitModel(Handle<SceneObject> model, Handle<Camera> modelCamera, ScriptFunctionRef callback);
    void SetMaskList(std::vector<Handle<SceneObject>> targets);

    Handle<Camera> m_uiCamera;
    Handle<Camera> m_modelCamera;
    /// Only its height is used: the model never goes below it.
    Vec3 m_groundPoint{0, 200, 0};
    Vec3 m_curScreenPoint;
    Vec3 m_priorScreenPoint;
    /// The model's screen point at the press, whose depth serves the whole drag.
    Vec3 m_targetScreenPoint;
    Vec3 m_offset;
    bool m_bCanDrag = false;
    ScriptFunctionRef m_callback;
    Handle<SceneObject> m_dragObj;
    /// Kept after a release, so a later drag that crosses none reports it again.
    Handle<SceneObject> m_maskObj;
    std::vector<Handle<SceneObject>> m_maskList;
    std::vector<AssetRef<Material>> m_maskMaterials;

private:
    void OnFrame() override;
    void OnDestruction() override;
    void BeginDrag();
    void Drag();
    void Release();
    void Tint(const Handle<SceneObject>& current);
};

/// Holds a model's bones and renderers for the scenes; it does nothing.
class MorphModel final : public Behaviour {
public:
    Handle<SkinnedMeshRenderer> Render() const { return mRender; }
    void SetRender(Handle<SkinnedMeshRenderer> render) { mRender = render; }
    const std::vector<Handle<Renderer>>& Renders() const { return mRenders; }
    void SetRenders(std::vector<Handle<Renderer>> renders) { mRenders = std::move(renders); }

    std::vector<Handle<Transform>> bones;

private:
    Handle<SkinnedMeshRenderer> mRender;
    std::vector<Handle<Renderer>> mRenders;
};

}  // namespace vuror
