/*
 * Reads animation clips, samples their channels and finds the events that a stretch of playing
 * time passes. A channel has one of two forms, told apart by whether its times are empty: a curve
 * for each component, from SetCurve, or whole vectors at shared key times, from AddChannel. Both
 * calls lengthen the clip to its last key, and both forms are sampled to a Vec4, so that Blend can
 * mix any property.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Description.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {
namespace {

struct CurveTarget {
    std::string_view name;
    PoseProperty property;
    // A letter's place in this text is also its index in ClipChannel::curves, so the order has to
    // be that of the vector's components.
    std::string_view components;
    bool isEulerAngles = false;
};

constexpr CurveTarget kCurveTargets[] = {
    {"localPosition.", PoseProperty::Position, "xyz"},
    {"localRotation.", PoseProperty::Rotation, "xyzw"},
    {"localEulerAngles.", PoseProperty::Rotation, "xyz", true},
    {"localScale.", PoseProperty::Scale, "xyz"},
};

const CurveTarget& TargetOf(std::string_view property) {
    for (const CurveTarget& target : kCurveTargets) {
        // "localPosition.y" is the name plus one letter and matches; "localPosition.w" has the
        // right length, but its letter is not in "xyz", so it ends in the exception.
        if (property.size() != target.name.size() + 1 || !property.starts_with(target.name)) continue;
        if (target.components.find(property.back()) != std::string_view::npos) return target;
    }
    throw std::invalid_argument(fmt::format("no curve can move \"{}\"", property));
}

Vec4 ToVector(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat ToRotation(Vec4 vector) {
    // The quaternion's constructor takes w first, while the vector keeps it last. Components that
    // were sampled one by one rarely give unit length, hence the normalizing.
    return glm::normalize(Quat(vector.w, vector.x, vector.y, vector.z));
}

Vec4 SampleCurves(const ClipChannel& channel, float time, Vec4 base) {
    // A component without a curve keeps its base value, so a clip that moves y alone leaves x and
    // z as they were. For Euler curves the base is turned into angles first, to fill the gaps in
    // the same terms.
    Vec4 value = channel.curvesAreEulerAngles ? Vec4(ToEuler(ToRotation(base)), 0) : base;
    for (int i = 0; i < Vec4::length(); ++i) {
        if (!channel.curves[i].empty()) value[i] = channel.curves[i].Evaluate(time);
    }
    return channel.curvesAreEulerAngles ? ToVector(FromEuler(value)) : value;
}

Vec4 Hermite(Vec4 from, Vec4 slopeOut, Vec4 slopeIn, Vec4 to, float t) {
    const float rest = 1 - t;
    // At t = 0 this gives from and at t = 1 to; at 0.5 it is the mean of both plus an eighth of
    // slopeOut minus slopeIn.
    return rest * rest * ((1 + 2 * t) * from + t * slopeOut) + t * t * ((3 - 2 * t) * to - rest * slopeIn);
}

Vec4 SampleKeys(const ClipChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    const bool isCubic = channel.interpolation == ClipChannel::Interpolation::Cubic;
    // A cubic key holds three vectors, the slope in, the value and the slope out, so the value of
    // key 2 is at index 7.
    const auto valueAt = [&](size_t key) { return channel.values[isCubic ? key * 3 + 1 : key]; };

    // For the times 0, 1, 2 a time of 1 gives next = 2 and key = 1. Before the first key and from
    // the last one on, the end values hold. In between, times[next] is greater than the time, so
    // the span below is not 0 even with duplicate keys.
    const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    if (next == 0) return valueAt(0);
    const size_t key = next - 1;
    if (next == times.size() || channel.interpolation == ClipChannel::Interpolation::Step) return valueAt(key);

    const float span = times[next] - times[key];
    const float share = (time - times[key]) / span;
    if (!isCubic) return Blend(channel.property, valueAt(key), valueAt(next), share);
    // The stored slopes are per second; multiplied by the span they fit a t that runs from 0 to 1.
    return Hermite(valueAt(key), channel.values[key * 3 + 2] * span, channel.values[next * 3] * span, valueAt(next),
                   share);
}

}  // namespace

Pose Pose::Of(const Transform& transform) {
    return {{Vec4(transform.localPosition(), 0), ToVector(transform.localRotation()), Vec4(transform.localScale(), 0)}};
}

Quat Pose::rotation() const {
    return ToRotation((*this)[PoseProperty::Rotation]);
}

Vec4 Blend(PoseProperty property, Vec4 from, Vec4 to, float share) {
    if (property != PoseProperty::Rotation) return from + (to - from) * share;
    return ToVector(Slerp(ToRotation(from), ToRotation(to), share));
}

Vec4 ClipChannel::Sample(float time, Vec4 base) const {
    return times.empty() ? SampleCurves(*this, time, base) : SampleKeys(*this, time);
}

AssetRef<AnimationClip> AnimationClip::Read(std::string name, const Value& object) {
    using namespace description;
    AllowOnly(object, {"name", "length", "loop", "curves", "events"});
    AssetRef<AnimationClip> clip = MakeAsset<AnimationClip>(Optional(object, "name", std::move(name)));
    clip->length_ = Amount(object, "length");
    clip->loops_ = Optional(object, "loop", false);
    for (const Value& curve : Optional<ValueList>(object, "curves")) {
        AllowOnly(curve, {"path", "property", "keys"});
        clip->SetCurve(Optional<std::string>(curve, "path"), Required<std::string>(curve, "property"),
                       Curve(Required<std::vector<CurveKey>>(curve, "keys")));
    }
    for (const Value& event : Optional<ValueList>(object, "events")) {
        AllowOnly(event, {"time", "method", "text"});
        clip->events_.push_back(
            {Amount(event, "time"), Required<std::string>(event, "method"), Optional<std::string>(event, "text")});
    }
    // The stable sort keeps events of the same time in the order in which they were listed.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

void AnimationClip::SetCurve(std::string_view path, std::string_view property, Curve curve) {
    const CurveTarget& target = TargetOf(property);
    if (!std::isfinite(curve.duration())) throw std::invalid_argument("a curve has no end");
    // Euler and quaternion curves of one path get separate channels, since an x means something
    // different in each. Channels with key times are not joined either, because their curves would
    // not be sampled.
    auto channel = std::find_if(channels_.begin(), channels_.end(), [&](const ClipChannel& other) {
        return other.path == path && other.property == target.property && other.times.empty() &&
               other.curvesAreEulerAngles == target.isEulerAngles;
    });
    if (channel == channels_.end()) {
        channel = channels_.insert(
            channel,
            {.path = std::string(path), .property = target.property, .curvesAreEulerAngles = target.isEulerAngles});
    }
    length_ = std::max(length_, curve.duration());
    channel->curves[target.components.find(property.back())] = std::move(curve);
}

void AnimationClip::AddChannel(ClipChannel channel) {
    const std::vector<float>& times = channel.times;
    const size_t valuesPerKey = channel.interpolation == ClipChannel::Interpolation::Cubic ? 3 : 1;
    if (times.empty() || channel.values.size() != times.size() * valuesPerKey) {
        throw std::invalid_argument("a channel's times and values do not match");
    }
    // SampleKeys finds its key by binary search, which needs sorted times. Equal times are
    // allowed.
    if (!std::is_sorted(times.begin(), times.end())) throw std::invalid_argument("a channel's times are out of order");
    length_ = std::max(length_, times.back());
    channels_.push_back(std::move(channel));
}

std::vector<ClipEvent> EventsPassed(const std::vector<ClipEvent>& events, float length, bool loops, double from,
                                    double to) {
    std::vector<ClipEvent> passed;
    const auto collect = [&](double start) {
        for (const ClipEvent& event : events) {
            const double time = start + std::min(event.time, length);
            // The start counts and the end does not, so stretches that follow on from each other
            // deliver an event on their border once.
            if (time >= from && time < to) passed.push_back(event);
        }
    };
    if (events.empty() || !loops || length <= 0) {
        collect(0);
        return passed;
    }
    // A stretch longer than one turn is cut to its last turn, so that an event is not repeated:
    // with a length of 2, 1 to 9 becomes 7 to 9. That can still cross a border, here at 8, which
    // is why the next turn is collected as well.
    from = std::max(from, to - length);
    const double turn = std::floor(from / length);
    // An event at the very end of the turn before lies at the start of this one.
    if (turn > 0) collect((turn - 1) * length);
    collect(turn * length);
    collect((turn + 1) * length);
    return passed;
}

void DeliverEvents(const std::vector<ClipEvent>& events, SceneObject& listener) {
    for (const ClipEvent& event : events) listener.CallByName(event.method, event.text);
}

}  // namespace vuror::platform
