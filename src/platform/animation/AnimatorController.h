#pragma once
// An asset that describes an animator's state machine (docs/formats/animation.md). It names its clips, so one
// controller serves every model that has clips of those names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace vuror::platform {

/// Stands for the name of a parameter, a state or a tag. The empty name, and only it, gives 0.
constexpr int NameHash(std::string_view name) {
    if (name.empty()) return 0;
    uint32_t hash = 2166136261u;
    for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash == 0 ? 1 : hash);
}

class AnimatorController final : public Asset {
public:
    /// A boolean is 0 or 1.
    struct Parameter {
        int nameHash = 0;
        int value = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        size_t parameter = 0;
        Test test = Test::Equal;
        int operand = 0;

        bool Holds(int value) const;
    };

    struct Transition {
        size_t target = 0;
        std::vector<Condition> conditions;
        /// The normalised time that the source state must have reached.
        float exitTime = 0;
        float fadeSeconds = 0;
    };

    struct State {
        int nameHash = 0;
        /// Of the layer's name, a point and the state's name.
        int fullNameHash = 0;
        int tagHash = 0;
        std::optional<size_t> clip;
        bool loops = false;
        float speed = 1;
        /// The first one that holds is taken.
        std::vector<Transition> transitions;
    };

    /// The model's clip of that name takes the place of one that has no channels of its own.
    using Clips = std::vector<AssetRef<AnimationClip>>;

    /// Throws std::runtime_error with the reason.
    static AssetRef<AnimatorController> Read(std::string name, const Value& object);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const Clips& clips() const { return clips_; }
    /// Never empty; the machine starts in the first.
    const std::vector<State>& states() const { return states_; }

private:
    class Reader;

    std::vector<Parameter> parameters_;
    Clips clips_;
    std::vector<State> states_{State{}};
};

}  // namespace vuror::platform
