#pragma once
// Hears the events that a model's clips raise, and the records of those events. It checks them but acts on none: skills
// are timed by their rows.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/behaviour/MobaBehaviour.h"
#include "platform/animation/Animator.h"

namespace vuror {

enum class AnimEventType { Atk = 1, Spell = 2 };
enum class BindType { SpellAt = 0, SpellUnder = 1, SpellOrientedAt = 2, SpellOrientedUnder = 3 };

struct AnimEventData {
    virtual ~AnimEventData() = default;
    /// Each kind of event writes and reads its own line; this one only says that it was not given one.
    virtual std::string write2Line() const;
    virtual std::optional<std::string> readFromSplits(std::span<const std::string> splits);
    virtual std::string_view typeName() const { return "AnimEventData"; }

    int frame = 0;
    std::string funcName;
};

struct SpellEventData : AnimEventData {
    static constexpr std::string_view EVENT_ID = "Spell";

    std::string write2Line() const override;
    std::string_view typeName() const override { return "SpellEventData"; }

    /// The object that the spell is bound to.
    std::string goName;
    std::string spellPath;
    BindType bindType = BindType::SpellAt;
};

class AnimEventsListener : public MobaBehaviour {
public:
    static constexpr std::string_view EVENT_ATK = "atk";
    static constexpr std::string_view EVENT_GENSPELL = "genSpell";

    /// Reads "bind name,spell path,bind type". Any other text is logged and gives nothing.
    static std::optional<SpellEventData> decodeStrParam(std::string_view text);
    static std::string encodeStrParam(const SpellEventData& event);

    void atk() {}
    void genSpell(const std::string& text);
    /// Spells are bound by the skills' own effects.
    void genBindSpell(const SpellEventData& /*event*/) {}
};

/// The moment of a tagged state, as clips once reported it. Nothing reads it yet.
struct MobaAnimEvent {
    MobaAnimEvent(int tag_hash, float nTime) : tag_hash(tag_hash), nTime(nTime) {}

    int tag_hash = 0;
    float nTime = 0;
};

/// The state an animation request met. Nothing reads it yet.
struct AnimEventArgs {
    AnimEventArgs(const AnimatorStatus& stateInfo, int action_index, int state)
        : stateInfo(stateInfo), action_index(action_index), state(state) {}

    AnimatorStatus stateInfo;
    int action_index = 0;
    int state = 0;
};

}  // namespace vuror
