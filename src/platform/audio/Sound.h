#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vuror::platform {

/// Decoded samples, shared by a clip and the voices that play it.
struct Sound {
    int channels = 1;
    int sampleRate = 44100;
    /// Interleaved.
    std::vector<int16_t> samples;

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// Decodes a mono or stereo WAV (integer or float samples) or Ogg Vorbis file, whichever the bytes are. Throws
/// std::runtime_error with the reason.
Sound DecodeSound(std::string_view bytes);

}  // namespace vuror::platform
