#include "ai/movement/MultiObstacleHelper.h"

#include "platform/navigation/NavObstacle.h"

namespace vuror {

void MultiObstacleHelper::OnEnabled() {
    template_ = object().Find(sub_obstacle_name);
    if (!template_) template_ = SceneObject::Create(sub_obstacle_name, transform());
    template_->GetOrAddComponent<NavObstacle>()->SetCarving(true);
}

void MultiObstacleHelper::OnFrame() {
    if (Num <= 0) Num = curNum;
    Adjust();
}

void MultiObstacleHelper::Adjust() {
    if (template_) AdjustInterval(xyz, AdjustNum());
}

bool MultiObstacleHelper::AdjustNum() {
    if (Num == curNum && xyz == curAxis) return false;

    for (; curNum < Num; ++curNum) {
        const Handle<SceneObject> copy = Instantiate(template_, transform());
        copy->SetName(sub_obstacle_name);
        copy->transform().ResetLocalPose();
    }
    for (; curNum > Num; --curNum) {
        if (const Handle<Transform> first = transform().child(0)) DestroyImmediate(first->object());
    }
    // The row shrinks from its start, where the template is; one of the copies takes over.
    if (!template_) template_ = object().Find(sub_obstacle_name);
    curAxis = xyz;
    return true;
}

void MultiObstacleHelper::AdjustInterval(Axis axis, bool changed) {
    if ((!changed && curInterval == Interval) || axis < Axis::x || axis > Axis::z) return;

    // Centred on the object from half the count in whole numbers, which a count below 1 also goes by.
    const int half = Num / 2;
    const float first = static_cast<float>(-half) + (Num % 2 == 0 ? 0.5f : 0.0f);
    float place = first;
    for (Handle<Transform> child : transform().children()) {
        Vec3 position = child->localPosition();
        position[static_cast<int>(axis)] = place++ * Interval;
        child->SetLocalPosition(position);
    }
    curInterval = Interval;
}

}  // namespace vuror
