#pragma once
// The kinds of pooled source, and one request to play on one. Plain values.

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace vuror {

enum class eAudioSourceType { World = 0, World_Loop = 1, UI = 2, UI_Loop = 3, Voice = 4, BGM = 5 };

/// By the kinds' numbers. They name the source templates and the playing objects.
inline constexpr std::array<std::string_view, 6> kAudioSourceTypeNames{"World",   "World_Loop", "UI",
                                                                       "UI_Loop", "Voice",      "BGM"};

struct AudioClipInfo {
    static constexpr int kHighestPriority = 255;

    /// The resource id, and the key in the clip cache.
    std::string clipName;
    eAudioSourceType audioSourceType = eAudioSourceType::World;
    float volume = 0;
    /// Above 0, the sound rises over 1 / speed game seconds.
    float fadeInSpeed = 0;
    // These two are carried for the caller; playing does not read them.
    float fadeOutSpeed = 0;
    int audioPriority = 0;
    /// Used when the cache has nothing under the name.
    AssetRef<AudioClip> clip;
};

}  // namespace vuror
