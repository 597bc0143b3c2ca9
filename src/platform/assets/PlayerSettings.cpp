/*
 * Turns the parsed settings file into a PlayerSettings, member by member. FromJson puts the names
 * in order and ReadMember stores each value or throws a runtime_error, which FromJson turns into a
 * ContentError that names the member. Members absent from the JSON keep the struct's defaults.
 */
#include "platform/assets/PlayerSettings.h"

#include <algorithm>

#include "platform/assets/ContentError.h"
#include "platform/base/ValueConversion.h"

namespace vuror::platform {
namespace {

// The settings that are plain strings, by JSON name and pointer to member. A new one needs just
// its field and an entry here.
constexpr std::pair<std::string_view, std::string PlayerSettings::*> kTextMembers[] = {
    {"startScene", &PlayerSettings::startScene},     {"packageIdentifier", &PlayerSettings::packageIdentifier},
    {"deviceModel", &PlayerSettings::deviceModel},   {"channelUid", &PlayerSettings::channelUid},
    {"channelToken", &PlayerSettings::channelToken}, {"clientConstant", &PlayerSettings::clientConstant},
    {"cipherKey", &PlayerSettings::cipherKey},
};
constexpr std::string_view kIgnoredCollisions = "ignoredCollisions";

// A layer's number is its place in the list: with ["Default", "Water"], "Water" is 1. ReadMember
// limits the length of the list, so the number stays below Layers::kCount and can index
// ignoredLayers.
int LayerNumber(const PlayerSettings& settings, const std::string& name) {
    const auto found = std::ranges::find(settings.layers, name);
    if (found == settings.layers.end()) throw std::runtime_error("there is no layer \"" + name + "\"");
    return static_cast<int>(found - settings.layers.begin());
}

void ReadIgnoredCollisions(PlayerSettings& settings, const Value& json) {
    for (const auto& [name, others] : json.map()) {
        const int layer = LayerNumber(settings, name);
        for (const Value& otherName : others.list()) {
            const int other = LayerNumber(settings, otherName.text());
            // Both directions are set, which keeps the table symmetric even when the file names a
            // pair once. If "Water" (1) lists "Hero" (3), entry 1 gains Mask(3) and entry 3 gains
            // Mask(1).
            settings.ignoredLayers[layer] |= Layers::Mask(other);
            settings.ignoredLayers[other] |= Layers::Mask(layer);
        }
    }
}

void ReadMember(PlayerSettings& settings, std::string_view name, const Value& value) {
    for (const auto& [memberName, member] : kTextMembers) {
        if (name != memberName) continue;
        settings.*member = value.text();
        return;
    }
    if (name == "layers") {
        settings.layers = value.As<std::vector<std::string>>();
        if (settings.layers.size() > Layers::kCount) throw std::runtime_error("too many layers");
    } else if (name == "tags") {
        settings.tags = value.As<std::vector<std::string>>();
    } else if (name == "channelNumber") {
        settings.channelNumber = value.As<int>();
    } else if (name == kIgnoredCollisions) {
        ReadIgnoredCollisions(settings, value);
    } else {
        // An unknown name is an error, so a misspelt setting does not pass unnoticed.
        throw std::runtime_error("unknown setting");
    }
}

}  // namespace

PlayerSettings PlayerSettings::FromJson(const Value& json) {
    if (!json.isMap()) throw ContentError(kFileName, "not a JSON object");
    std::vector<std::string> names = json.map().keys();
    // The collisions name layers, so they are read last.
    std::ranges::stable_partition(names, [](const std::string& name) { return name != kIgnoredCollisions; });

    PlayerSettings settings;
    for (const std::string& name : names) {
        try {
            ReadMember(settings, name, json[name]);
        } catch (const std::runtime_error& error) {
            throw ContentError(kFileName, name + ": " + error.what());
        }
    }
    return settings;
}

}  // namespace vuror::platform
