/*
 * Builds a state machine from its parsed description. The nested `Reader` fills the controller's
 * private lists and turns names into indices as it goes. Things are read before what refers to
 * them: the layer and the clips before the states, the states and the parameters before the
 * transitions. A name that is unknown or declared twice ends the read with an exception.
 * `Condition::Holds` is the piece that an animator calls during play.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/animation/Description.h"

namespace vuror::platform {

using namespace description;

class AnimatorController::Reader {
public:
    explicit Reader(AnimatorController& controller) : controller_(controller) {}

    void Read(const Value& object) {
        AllowOnly(object, {"layer", "parameters", "clips", "states", "transitions"});
        layer_ = Optional<std::string>(object, "layer", "Layer");
        for (const auto& [name, value] : Optional<ValueMap>(object, "parameters")) AddParameter(name, value);
        for (const Value& clip : Optional<ValueList>(object, "clips")) AddClip(clip);
        // A controller is born with one blank state so that its list is not empty; the described
        // states replace it.
        controller_.states_.clear();
        for (const Value& state : Required<ValueList>(object, "states")) AddState(state);
        if (controller_.states_.empty()) throw std::runtime_error("there is no state");
        for (const Value& transition : Optional<ValueList>(object, "transitions")) AddTransition(transition);
    }

private:
    using Indices = OrderedMap<std::string, size_t>;

    static void Declare(Indices& known, const std::string& name, std::string_view kind) {
        // The size before adding is the index that the name gets, so names have to be declared in
        // the order in which the matching list grows.
        if (!known.Add(name, known.size())) throw std::runtime_error(fmt::format("{} \"{}\" comes twice", kind, name));
    }

    static size_t IndexOf(const Indices& known, std::string_view name, std::string_view kind) {
        if (const size_t* index = known.Find(name)) return *index;
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    }

    void AddParameter(const std::string& name, const Value& value) {
        Declare(parameters_, name, "parameter");
        controller_.parameters_.push_back({NameHash(name), value.isBoolean() ? int{value.boolean()} : value.As<int>()});
    }

    void AddClip(const Value& clip) {
        // A bare name makes a clip without channels, which an animator replaces by the model's
        // clip of that name if there is one.
        controller_.clips_.push_back(clip.isText() ? MakeAsset<AnimationClip>(clip.text())
                                                   : AnimationClip::Read(Required<std::string>(clip, "name"), clip));
        Declare(clips_, controller_.clips_.back()->name(), "clip");
    }

    void AddState(const Value& object) {
        AllowOnly(object, {"name", "tag", "clip", "loop", "speed"});
        const auto name = Required<std::string>(object, "name");
        Declare(states_, name, "state");
        State& state = controller_.states_.emplace_back(State{
            .nameHash = NameHash(name),
            .fullNameHash = NameHash(layer_ + "." + name),
            .tagHash = NameHash(Optional<std::string>(object, "tag")),
            .loops = Optional(object, "loop", false),
            .speed = Amount(object, "speed", 1),
        });
        // A state without "clip" takes the declared clip of its own name, or has none if there is
        // no such clip. A "clip" that is given has to be declared.
        if (!object["clip"].isNull() || clips_.Contains(name)) {
            state.clip = IndexOf(clips_, Optional(object, "clip", name), "clip");
        }
    }

    void AddTransition(const Value& object) {
        AllowOnly(object, {"from", "except", "to", "when", "exitTime", "fade"});
        Transition transition{.target = IndexOf(states_, Required<std::string>(object, "to"), "state"),
                              .exitTime = Amount(object, "exitTime"),
                              .fadeSeconds = Amount(object, "fade")};
        for (const std::string& text : Optional<std::vector<std::string>>(object, "when")) {
            transition.conditions.push_back(ReadCondition(text));
        }
        std::vector<size_t> sources = StatesIn(object, "from");
        // Without "from", every state but the target is a source, so the target does not keep
        // restarting itself; "from" may still name it. With the states Idle, Run and Jump, "to"
        // Jump and "except" Run, only Idle gets the transition.
        if (object["from"].isNull()) {
            sources = states_.values();
            std::erase(sources, transition.target);
        }
        for (size_t excepted : StatesIn(object, "except")) std::erase(sources, excepted);
        // Each source gets its own copy, appended in the order of the description, and that order
        // decides which of several fitting transitions is taken.
        for (size_t source : sources) controller_.states_[source].transitions.push_back(transition);
    }

    std::vector<size_t> StatesIn(const Value& object, std::string_view key) const {
        std::vector<size_t> indices;
        for (const std::string& name : Optional<std::vector<std::string>>(object, key)) {
            indices.push_back(IndexOf(states_, name, "state"));
        }
        return indices;
    }

    /// "Name", "!Name" or "Name == 2".
    Condition ReadCondition(const std::string& text) const {
        using Test = Condition::Test;
        static const OrderedMap<std::string, Test> kTests{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

        const std::vector<std::string> words = Split(text, " ");
        if (words.size() == 1) {
            // "!Armed" becomes Armed == 0 and "Armed" becomes Armed != 0, so an integer of -3
            // counts as true. "Count>3" without spaces also ends up here and is looked up whole as
            // a parameter's name.
            const bool isNegated = text.starts_with('!');
            return {IndexOf(parameters_, text.substr(isNegated ? 1 : 0), "parameter"),
                    isNegated ? Test::Equal : Test::Unequal, 0};
        }
        const Test* test = kTests.Find(words[1]);
        const std::optional<int> operand = ParseInt(words.back());
        if (words.size() != 3 || !test || !operand) throw std::runtime_error(fmt::format("bad condition \"{}\"", text));
        return {IndexOf(parameters_, words[0], "parameter"), *test, *operand};
    }

    AnimatorController& controller_;
    std::string layer_;
    Indices parameters_;
    Indices clips_;
    Indices states_;
};

bool AnimatorController::Condition::Holds(int value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

AssetRef<AnimatorController> AnimatorController::Read(std::string name, const Value& object) {
    AssetRef<AnimatorController> controller = MakeAsset<AnimatorController>(std::move(name));
    Reader(*controller).Read(object);
    return controller;
}

}  // namespace vuror::platform
