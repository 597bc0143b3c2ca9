#pragma once
// An asset that says how the transforms of a tree move over time, and which methods to call on the way. Clips come
// from models, from JSON (docs/formats/animation.md) or are built at run time with `SetCurve`.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/base/Curve.h"
#include "platform/base/Value.h"

namespace vuror::platform {

class SceneObject;
class Transform;

enum class PoseProperty { Position, Rotation, Scale };

/// A transform's local pose, as one vector for each `PoseProperty`. The rotation is x, y, z, w.
struct Pose {
    std::array<Vec4, 3> values;

    static Pose Of(const Transform& transform);
    Vec4& operator[](PoseProperty property) { return values[static_cast<size_t>(property)]; }
    const Vec4& operator[](PoseProperty property) const { return values[static_cast<size_t>(property)]; }
    Vec3 position() const { return (*this)[PoseProperty::Position]; }
    Quat rotation() const;
    Vec3 scale() const { return (*this)[PoseProperty::Scale]; }
};

/// Blends two values of a property; rotations take the short way.
Vec4 Blend(PoseProperty property, Vec4 from, Vec4 to, float share);

/// Moves one property of one transform, by keyframes or else by a curve for each component.
struct ClipChannel {
    enum class Interpolation { Step, Linear, Cubic };

    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    PoseProperty property = PoseProperty::Position;

    Interpolation interpolation = Interpolation::Linear;
    /// In rising order.
    std::vector<float> times;
    /// One for each time. A cubic channel has three: the slope in, the value and the slope out.
    std::vector<Vec4> values;

    std::array<Curve, 4> curves;
    bool curvesAreEulerAngles = false;

    /// Components that have no curve keep what they are in `base`.
    Vec4 Sample(float time, Vec4 base) const;
};

/// Calls the method of that name, with the text, on the object that plays the clip.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string text;
};

class AnimationClip final : public Asset {
public:
    /// Throws std::runtime_error with the reason.
    static AssetRef<AnimationClip> Read(std::string name, const Value& object);

    /// In seconds: up to its last key, unless it was set longer.
    float length() const { return length_; }
    /// Whether a clip player repeats it. An animator's states say so for themselves.
    bool loops() const { return loops_; }
    void SetLoops(bool loops) { loops_ = loops; }

    /// The property is "localPosition", "localRotation", "localEulerAngles" or "localScale", a point, and "x", "y",
    /// "z" or (for the rotation) "w". Throws std::invalid_argument for any other.
    void SetCurve(std::string_view path, std::string_view property, Curve curve);
    void AddChannel(ClipChannel channel);
    const std::vector<ClipChannel>& channels() const { return channels_; }

    const std::vector<ClipEvent>& events() const { return events_; }

private:
    std::vector<ClipChannel> channels_;
    std::vector<ClipEvent> events_;
    float length_ = 0;
    bool loops_ = false;
};

/// The events that lie from `from` up to, but not at, `to`, in the order they are passed. The times count seconds from
/// the first start of a clip of that length; at most one whole turn of a looping clip is reported.
std::vector<ClipEvent> EventsPassed(const std::vector<ClipEvent>& events, float length, bool loops, double from,
                                    double to);
void DeliverEvents(const std::vector<ClipEvent>& events, SceneObject& listener);

}  // namespace vuror::platform
