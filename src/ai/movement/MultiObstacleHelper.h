#pragma once
// Keeps a row of copies of one carving obstacle as its object's children, centred on the object. Scenes carry it.

#include <string>

#include "platform/scene/Behaviour.h"

namespace vuror {

class MultiObstacleHelper : public Behaviour {
public:
    enum class Axis { x = 0, y = 1, z = 2 };

    /// Brings the row into line with the fields.
    void Adjust();

    Axis xyz = Axis::x;
    float Interval = 1;
    /// A count below 1 set after the start is put back to what it was.
    int Num = 1;
    /// The child that is copied. It is made if it is missing.
    std::string sub_obstacle_name = "Sub_Obstacle";

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { Adjust(); }
    /// A count below 1 is put back to what it was before the row is brought into line.
    void OnFrame() override;

private:
    /// Tells whether the count or the axis changed.
    bool AdjustNum();
    void AdjustInterval(Axis axis, bool changed);

    float curInterval = 1;
    int curNum = 1;
    Axis curAxis = Axis::x;
    Handle<SceneObject> template_;
};

}  // namespace vuror
