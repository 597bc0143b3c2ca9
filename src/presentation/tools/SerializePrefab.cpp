/*
 * Turns the set-up of an effect object into JSON records and plays such records back onto an
 * object. Writing collects the pose first, then the supported components, each under its type's
 * full name. Loading goes the other way in two passes: every record becomes a deferred step, and
 * the steps run only once the whole list has been read. The steps hold copies of what they need,
 * so they depend on neither the parsed text nor each other.
 */
#include "presentation/tools/SerializePrefab.h"

#include <functional>
#include <variant>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/base/ValueConversion.h"
#include "presentation/audio/EffectSoundPlay.h"
#include "presentation/components/RenderQueueModifier.h"
#include "unit/DelayDestroy.h"

namespace vuror {
namespace {

constexpr const char* kPosition = "position";
constexpr const char* kRotation = "rotation";
constexpr const char* kScale = "scale";
// Also the count demanded of position and scale, not just of a rotation given as angles.
constexpr size_t kEulerCount = 3;
constexpr size_t kQuaternionCount = 4;

// One decimal is kept, so 1.26 is written as 1.3 and finer placement does not survive in the text.
std::string VectorText(Vec3 v) {
    return FormatText("({0:F1}, {1:F1}, {2:F1})", {v.x, v.y, v.z});
}

// The order is x, y, z, w; TransformStep relies on w being last.
std::string QuaternionText(Quat q) {
    return FormatText("({0:F1}, {1:F1}, {2:F1}, {3:F1})", {q.x, q.y, q.z, q.w});
}

/// Rounded to two decimals, as the text form of the template keeps them.
float TwoDecimals(const Value& value) {
    // A member that is absent or not a number counts as 0. A number goes through text and back, so
    // 0.126 becomes "0.13" and then 0.13.
    const double number = value.isNumber() ? value.number() : 0;
    return ParseFloat(FormatText("{0:F}", {number})).value_or(0);
}

/// The inner text of "(a, b, c)".
std::string Inner(const Value& member) {
    // The outer two characters are dropped without a check that they are brackets. A member that
    // is not text, or is shorter than two characters, gives an empty string, which cannot supply
    // the three numbers TransformStep asks for.
    const std::string_view text = Trim(member.isText() ? member.text() : std::string_view());
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

// One piece that does not parse rejects the whole text; how many numbers there must be is left to
// the caller.
std::optional<std::vector<float>> Numbers(std::string_view inner) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(inner, ",")) {
        const std::optional<float> number = ParseFloat(Trim(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

template <class T>
const std::string& KeyOf() {
    // Writer and reader both take the key from here, so they agree by construction. If a type's
    // full name changes, records in older texts no longer match and Read passes over them.
    return TypeOf<T>().fullName;
}

using Step = std::function<void(SceneObject&)>;

// Everything is parsed and checked before the step is made, so a step that exists can no longer
// fail on its numbers.
std::optional<Step> TransformStep(const Value& record) {
    const std::string position = Inner(record[kPosition]);
    const std::string rotation = Inner(record[kRotation]);
    const std::string scale = Inner(record[kScale]);
    const auto where = Numbers(position);
    const auto turn = Numbers(rotation);
    const auto size = Numbers(scale);
    if (!where || where->size() != kEulerCount || !size || size->size() != kEulerCount || !turn) return std::nullopt;
    Quat localRotation;
    if (turn->size() == kQuaternionCount) {
        // The constructor takes w first while the text has it last, hence index 3 in front: "(0,
        // 0.7, 0, 0.7)" is passed as 0.7, 0, 0.7, 0.
        const Quat given((*turn)[3], (*turn)[0], (*turn)[1], (*turn)[2]);
        // Four zeros describe no rotation and cannot be scaled to unit length, so the record
        // counts as malformed.
        if (glm::length(given) == 0) return std::nullopt;
        // Rounding to one decimal spoils the unit length: (0, 0.7, 0, 0.7) measures about 0.99.
        localRotation = glm::normalize(given);
    } else if (turn->size() == kEulerCount) {
        localRotation = FromEuler({(*turn)[0], (*turn)[1], (*turn)[2]});
    } else {
        return std::nullopt;
    }
    const Vec3 localPosition{(*where)[0], (*where)[1], (*where)[2]};
    const Vec3 localScale{(*size)[0], (*size)[1], (*size)[2]};
    return [=](SceneObject& object) {
        Log::Info("LoadJson : " + position + " " + rotation + " " + scale);
        object.transform().SetLocalPose(localPosition, localRotation, localScale);
    };
}

Step SoundStep(const Value& record) {
    // The record is captured by value because the step runs after Read has returned.
    return [record](SceneObject& object) {
        const Handle<Component> added = object.AddComponent(record["key"].text());
        EffectSoundPlay* sound = Cast<EffectSoundPlay>(added.get());
        // The component is added by name, so its class is checked before the fields are filled; on
        // a mismatch the remaining members are ignored.
        if (!sound) return;
        sound->soundName = record["soundName"].ToText();
        sound->isLoop = record["isLoop"].AsOr(false);
        // ToJson hands over the three numbers unrounded; the cut to two decimals happens on
        // reading.
        sound->delay = TwoDecimals(record["delay"]);
        sound->exitTime = TwoDecimals(record["exitTime"]);
        sound->volume = TwoDecimals(record["volume"]);
        sound->autoPlay = record["autoPlay"].AsOr(false);
        sound->autoLoad = record["autoLoad"].AsOr(false);
    };
}

Step ParticleControlStep(const Value& record) {
    return [record](SceneObject& object) {
        const Handle<Component> added = object.AddComponent(record["key"].text());
        // The record carries nothing but its key, so the control gets its contents from the object
        // through CollectObjects, not from the text.
        if (auto* control = Cast<ControlParticle>(added.get())) control->CollectObjects();
    };
}

Step DelayDestroyStep(const Value& record) {
    return [record](SceneObject& object) {
        const Handle<Component> added = object.AddComponent(record["key"].text());
        if (auto* destroy = Cast<DelayDestroy>(added.get())) destroy->delayTime = TwoDecimals(record["delayTime"]);
    };
}

/// What the record does to the object; none for a kind that is skipped, an error text for a malformed one.
std::variant<std::monostate, Step, std::string> Read(const Value& record) {
    if (!record.isMap() || !record["key"].isText()) return std::string("a record without a text \"key\"");
    const std::string& key = record["key"].text();
    // Only a transform can be malformed in its contents. The other kinds fall back to false or 0
    // for flags and numbers that are missing.
    if (key == KeyOf<Transform>()) {
        if (std::optional<Step> step = TransformStep(record)) return *step;
        return "a transform record without three numbers for position and scale and three or four for rotation";
    }
    if (key == KeyOf<EffectSoundPlay>()) return SoundStep(record);
    if (key == KeyOf<ControlParticle>()) return ParticleControlStep(record);
    if (key == KeyOf<DelayDestroy>()) return DelayDestroyStep(record);
    // An unknown key is no error: the caller adds no step for it and reads on.
    return std::monostate();
}

}  // namespace

std::optional<std::string> SerializePrefab::name() const {
    if (!gameObject) return std::nullopt;
    return gameObject->name();
}

std::optional<std::string> SerializeEffectPrefab::ToJson() const {
    if (!gameObject) return std::nullopt;
    const Transform& pose = gameObject->transform();
    ValueList records;
    // The transform record is written unconditionally, so the array has at least one entry for a
    // live object.
    records.emplace_back(ValueMap{{"key", KeyOf<Transform>()},
                                  {kPosition, VectorText(pose.position())},
                                  {kRotation, QuaternionText(pose.rotation())},
                                  {kScale, VectorText(pose.localScale())}});
    // An object may carry several sounds, and each gets its own record; the two kinds below are
    // written at most once.
    for (Handle<EffectSoundPlay> sound : gameObject->GetComponents<EffectSoundPlay>()) {
        records.emplace_back(ValueMap{{"key", KeyOf<EffectSoundPlay>()},
                                      {"soundName", sound->soundName},
                                      {"isLoop", sound->isLoop},
                                      {"delay", sound->delay},
                                      {"exitTime", sound->exitTime},
                                      {"volume", sound->volume},
                                      {"autoPlay", sound->autoPlay},
                                      {"autoLoad", sound->autoLoad}});
    }
    if (gameObject->GetComponent<ControlParticle>()) records.emplace_back(ValueMap{{"key", KeyOf<ControlParticle>()}});
    if (const Handle<DelayDestroy> destroy = gameObject->GetComponent<DelayDestroy>()) {
        records.emplace_back(ValueMap{{"key", KeyOf<DelayDestroy>()}, {"delayTime", destroy->delayTime}});
    }
    return WriteJson(records);
}

void SerializeEffectPrefab::LoadJson(std::string_view jString) {
    // An empty text or a missing object ends the call without a log entry, unlike a text that is
    // not an array.
    if (jString.empty() || !gameObject) return;
    const std::optional<Value> parsed = TryParseJson(jString);
    if (!parsed || !parsed->isList()) {
        Log::Error("LoadJson: the text is not an array of records");
        return;
    }
    // All records are read before any is applied, so that a malformed one changes nothing.
    std::vector<Step> steps;
    for (const Value& record : parsed->list()) {
        auto read = Read(record);
        if (const std::string* problem = std::get_if<std::string>(&read)) {
            Log::Error("LoadJson: " + *problem);
            return;
        }
        // Skipped kinds hold no step and leave no gap; the order of the others is that of the
        // text.
        if (Step* step = std::get_if<Step>(&read)) steps.push_back(std::move(*step));
    }
    for (const Step& step : steps) {
        // The handle is tested before each step because adding a component runs other code, after
        // which the object may be gone.
        if (gameObject) step(*gameObject);
    }
}

}  // namespace vuror
