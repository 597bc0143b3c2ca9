/*
 * Reads a wound from the JSON text of a message, and gives nothing unless both numbers parse.
 */
#include "effect/high/WoundReport.h"

#include "platform/base/Json.h"

namespace vuror {

std::optional<WoundReport> WoundReport::Read(const MobaMessage& message) {
    if (!message.Param().isText()) return std::nullopt;
    const std::optional<Value> members = TryParseJson(message.Param().text());
    if (!members) return std::nullopt;
    // Read by way of text, so that a bad value yields nothing instead of a wrong number.
    const std::optional<int> attackerId = ParseInt((*members)["unique_id"].ToText());
    const std::optional<float> damage = ParseFloat((*members)["damage"].ToText());
    if (!attackerId || !damage) return std::nullopt;
    return WoundReport{*attackerId, *damage};
}

}  // namespace vuror
