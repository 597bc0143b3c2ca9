#pragma once
// Hears the events that a model's clips raise, and the records of those events. It checks them but acts on none: skills
// are timed by their rows.

#include <optional>
#include <string>
#include <string_view>

#include "core/behaviour/MobaBehaviour.h"

namespace vuror {

enum class AnimEventType { Atk = 1, Spell = 2 };
enum class BindType { SpellAt = 0, SpellUnder = 1, SpellOrientedAt = 2, SpellOrientedUnder = 3 };

struct AnimEventData {
    virtual ~AnimEventData() = default;
    virtual std::string write2Line() const = 0;

    int frame = 0;
    std::string funcName;
};

struct SpellEventData : AnimEventData {
    static constexpr std::string_view EVENT_ID = "Spell";

    std::string write2Line() const override;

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
};

}  // namespace vuror
