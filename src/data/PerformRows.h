/*
 * Declares two plain records of presentation settings, one for skills and one for heroes; both
 * carry effect times, delays and placement, and the skill record adds action, sound and body
 * settings.
 */
#pragma once
// The entries of the assets "skill_perform" and "hero_perform", filled by member name in the order of these fields.
// `Model_configData` keeps them.

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace vuror {

struct SkillPerformData {
    std::string perform_id;
    // The texts other than `perform_id` start as the two characters "[]", so `empty()` is false
    // for one that was never filled.
    std::string perform_name = "[]";
    std::string action_id = "[]";
    float action_time = 0;
    float action_delay = 0;
    std::string effect_type = "[]";
    float effect_speed = 0;
    std::string use_collider = "[]";
    std::string effect_id = "[]";
    float effect_time = 0;
    float effect_delay = 0;
    int effect_pos_type = 0;
    int effect_anchor = 0;
    std::string effect_pos_offset = "[]";
    std::string effect_rotation_offset = "[]";
    std::string sound_id = "[]";
    float sound_time = 0;
    float sound_delay = 0;
    int sound_volume = 0;
    int body_dispear = 0;
    int body_dissolve = 0;
    int body_destroy = 0;
    float time_scale = 0;
};

struct HeroPerformData {
    std::string perform_id;
    std::string perform_name = "[]";
    std::string effect_id = "[]";
    float effect_time = 0;
    float effect_delay = 0;
    int effect_pos_type = 0;
    int effect_anchor = 0;
    // Null until filled, so a missing offset differs from an empty list; the skill record keeps
    // its two offsets as text.
    std::optional<ValueList> effect_pos_offset;
    std::optional<ValueList> effect_rotation_offset;
};

}  // namespace vuror
