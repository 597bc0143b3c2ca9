#pragma once
// The component on the persistent camera root. Cameras are not searched for in the scene: they are asked of the
// scripts by kind, and the scripts keep the table of cameras.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

/// The kinds of camera. The values are the contract with the scripts' "GetCamera"; there is no kind 10.
struct CameraType {
    static constexpr int HOME = 1;
    static constexpr int BATTLE = 2;
    static constexpr int UI = 3;
    static constexpr int UIEFFECT = 4;
    static constexpr int CHAPTER = 5;
    static constexpr int CHARACTER = 6;
    static constexpr int JJC = 7;
    static constexpr int BOSS = 8;
    static constexpr int Create = 9;
    static constexpr int NightExploration = 11;
};

class CameraRoot final : public Behaviour {
public:
    /// The live component; without one an error is logged and the answer is none.
    static Handle<CameraRoot> Instance();
    /// The camera that the scripts' "CameraRoot.GetCamera" answers for the kind, or none.
    static Handle<Camera> GetCamera(int type);

    void Destroy() {}

private:
    void OnCreation() override;

    static inline Handle<CameraRoot> instance_;
};

}  // namespace vuror
