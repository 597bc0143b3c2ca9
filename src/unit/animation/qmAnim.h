#pragma once
// Eases its object to another local pose, through a clip that it builds for the object's clip player.

#include "core/behaviour/BaseBehaviour.h"

namespace vuror {

class qmAnim : public BaseBehaviour {
public:
    void easyInOutTo(Vec3 position, Quat rotation, float seconds);
    void easyInOutFromTo(Vec3 fromPosition, Vec3 toPosition, Quat fromRotation, Quat toRotation, float seconds);
};

}  // namespace vuror
