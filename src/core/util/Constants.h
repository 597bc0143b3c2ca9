// Tags, layers and rates that the whole game shares.
#pragma once

#include "platform/scene/Layers.h"

namespace vuror {

// Holds fixed settings that need no instance: switches, tag texts and frame rates are known at
// compile time, while the layer masks are worked out on each call through Layers::Mask.
struct Constants {
    // A change to one of these switches takes effect only once the code that includes this header
    // is rebuilt.
    static constexpr bool DEBUG = false;
    static constexpr bool DEBUG_CONTROL = false;
    static constexpr bool DEBUG_SKILL = false;
    static constexpr bool DEBUG_MAP = false;
    static constexpr bool DEBUG_BUILDING = false;
    static constexpr bool DEBUG_OPEN = true;
    static constexpr bool DEBUG_AI = true;

    static constexpr const char* TAG_MONSTER = "Monster";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_HERO = "Hero";
    static constexpr const char* TAG_BOSS = "Boss";
    // The constant's name and its text differ: the tag to match is "Building".
    static constexpr const char* TAG_TOWER = "Building";
    static constexpr const char* TAG_HOME = "Home";
    static constexpr const char* TAG_MAP = "Map";
    static constexpr const char* TAG_ITEM = "Item";
    static constexpr const char* TAG_BUFF = "BuffItem";
    static constexpr const char* TAG_DangBan = "DangBan";
    static constexpr const char* TAG_SPAWNPOINT = "SpawnPoint";
    static constexpr const char* OBJ_SCREENPOINT = "Target";

    // The two rates are equal but separate, so either can change without the other.
    static constexpr int DEFAULT_TARGET_FPS = 30;
    static constexpr int BATTLE_TARGET_FPS = 30;
    /// The width for which the UI is laid out.
    static constexpr int ResolutionWidth = 1136;

    // Functions, because the package names the layers.
    static LayerMask LAYER_HM() { return Layers::Mask("Monster") | Layers::Mask("Unit"); }
    static LayerMask LAYER_EntityelectObj() { return Layers::Mask("EntityelectObj"); }
};

}  // namespace vuror
