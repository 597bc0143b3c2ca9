#pragma once
// Plays 2D skeleton animations for the scripts, which own it. It holds one skeleton object at a time and destroys that
// when it is given the next.

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace vuror::platform {
class Skeleton2D;
}

namespace vuror {

class SkeletonSystem {
public:
    static constexpr std::string_view PATH = "Prefab/Puppet/";
    static constexpr std::string_view SUFFIX = "_Prefab";

    // An empty animation name keeps the object's own.
    /// Makes the built-in template PATH + name + SUFFIX. Null when there is none.
    Handle<SceneObject> Play(const std::string& name, bool loop, const std::string& animationName);
    void PlayByGo(Handle<SceneObject> object, bool loop, const std::string& animationName);

    void PlayAction(const std::string& animationName, bool loop);
    void SetLoop(bool loop);
    /// Ends the skeleton's routines; its animation goes on.
    void Stop();
    void Destory();

private:
    void Hold(SceneObject& object, const std::string& name, bool loop, const std::string& animationName);

    Handle<Skeleton2D> skelAnima;
};

}  // namespace vuror
