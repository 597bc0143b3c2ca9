/*
 * Turns the text of a spell event into a record and back, and logs text that does not parse.
 * `genSpell` takes such a text and only tests that `decodeStrParam` accepts it; the decoded record
 * is dropped.
 */
#include "unit/animation/AnimEventsListener.h"

#include "core/log/ClientLogger.h"
#include "platform/base/Text.h"

namespace vuror {

std::string AnimEventData::write2Line() const {
    ClientLogger::Error("{} override this!", typeName());
    return {};
}

std::optional<std::string> AnimEventData::readFromSplits(std::span<const std::string> /*splits*/) {
    ClientLogger::Error("{} override this!", typeName());
    return std::nullopt;
}

// Colons part this line and `EVENT_ID` leads it, so `decodeStrParam`, which splits at commas,
// cannot read it back.
std::string SpellEventData::write2Line() const {
    return fmt::format("{}:{}:{}:{}", EVENT_ID, goName, spellPath, static_cast<int>(bindType));
}

std::optional<SpellEventData> AnimEventsListener::decodeStrParam(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    // Exactly three parts are needed, so a comma within a name or path makes the whole text
    // invalid. "hand,fx/fire,1" gives bind type 1, `SpellUnder`; "hand,fx/fire" is logged and
    // refused.
    const std::optional<int> bindType = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!bindType) {
        ClientLogger::Error("{} is invalid!", text);
        return std::nullopt;
    }
    SpellEventData event;
    event.goName = parts[0];
    event.spellPath = parts[1];
    event.bindType = static_cast<BindType>(*bindType);
    return event;
}

std::string AnimEventsListener::encodeStrParam(const SpellEventData& event) {
    return fmt::format("{},{},{}", event.goName, event.spellPath, static_cast<int>(event.bindType));
}

void AnimEventsListener::genSpell(const std::string& text) {
    if (!decodeStrParam(text)) ClientLogger::Error("unrecognized spell event:{}", text);
}

}  // namespace vuror
