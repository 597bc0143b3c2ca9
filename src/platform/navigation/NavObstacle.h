#pragma once
// While it is enabled and carving, cuts a hole in the navigation mesh that follows its object. The hole is wider by an
// agent's radius, and the very next query sees it.

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

struct Carving;

class NavObstacle final : public Component {
public:
    enum class Form { Cylinder, Box };

    bool carving() const { return carving_; }
    void SetCarving(bool carving) { Change(carving_, carving); }
    Form form() const { return form_; }
    void SetForm(Form form) { Change(form_, form); }
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    // Of a cylinder.
    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }

    /// Of a box, which turns with its object about y only.
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

    Carving MakeCarving() const;

private:
    void OnCreation() override { WatchTransform(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformChanged() override { NoteChange(); }
    void NoteChange();

    template <class T>
    void Change(T& member, T value) {
        member = value;
        NoteChange();
    }

    bool carving_ = false;
    Form form_ = Form::Cylinder;
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    Vec3 size_ = kOne;
};

}  // namespace vuror::platform
