// A behaviour with cached access to its object's usual components and to its named children.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Animator;
class AudioSource;
class ClipPlayer;
class Renderer;
class RigidBody;
}  // namespace vuror::platform

namespace vuror {

class qmAnim;

class BaseBehaviour : public Behaviour {
public:
    /// Null once the object is gone.
    Handle<Transform> trans() const { return transform(); }

    // Reading one of these adds the component when the object has none.
    Handle<AudioSource> audioSource();
    Handle<ClipPlayer> anim();
    Handle<Animator> mator();
    Handle<RigidBody> rb();
    Handle<vuror::qmAnim> qmAnim();
    /// Null when there is none: only a renderer of a particular kind could be added.
    Handle<Renderer> rd();

    template <class T>
    Handle<T> getComponent(bool addIfNull = true) const {
        return addIfNull ? object().GetOrAddComponent<T>() : object().GetComponent<T>();
    }
    template <class T>
    Handle<T> getComponentInParent() const {
        return object().GetComponentInParent<T>();
    }

    /// The first active object of that name in this one's tree, remembered for as long as it lives. Throws
    /// NotFoundException.
    Handle<SceneObject> getChild(const std::string& name);

    /// For an overlay hook: draws the text in a box of that many pixels, centred on the object.
    void guiLog(int width, int height, const Value& text) const;

    /// Rounds up.
    static int time2Frame(float time, float frameRate) { return CeilToInt(time * frameRate); }
    static float frame2Time(int frame, float frameRate) { return static_cast<float>(frame) / frameRate; }

private:
    template <class T>
    Handle<T> Cached(Handle<T>& cache);

    Handle<AudioSource> audioSource_;
    Handle<ClipPlayer> anim_;
    Handle<Animator> mator_;
    Handle<RigidBody> rb_;
    Handle<vuror::qmAnim> qmAnim_;
    Handle<Renderer> rd_;
    std::unordered_map<std::string, Handle<SceneObject>> cachedChildren_;
};

/// An empty behaviour to try things out on.
class QmTest : public BaseBehaviour {};

}  // namespace vuror
