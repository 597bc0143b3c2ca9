/*
 * Turns the bytes of a WAV or Ogg Vorbis file into interleaved 16-bit samples. DecodeSound picks
 * the decoder by the first four bytes; both decoders check channels and rate through EmptySound
 * before they store samples. Any problem is thrown, so a caller gets a complete sound or none.
 */
#include "platform/audio/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vuror::platform {
namespace {

constexpr int kMaxSampleRate = 384'000;
/// About 25 minutes of stereo. A small Ogg file can claim hours of silence.
constexpr size_t kMaxSamples = size_t{1} << 27;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Takes wide integers so that the range is checked before narrowing: a rate of 4294967295 is
// refused instead of turning negative.
Sound EmptySound(int64_t channels, int64_t sampleRate) {
    Require(channels == 1 || channels == 2, "only mono and stereo sounds are supported");
    Require(sampleRate > 0 && sampleRate <= kMaxSampleRate, "the sample rate is impossible");
    return {.channels = static_cast<int>(channels), .sampleRate = static_cast<int>(sampleRate)};
}

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t width) {
    Require(offset + width <= bytes.size(), "the WAV header is cut short");
    uint32_t value = 0;
    // The bytes 44 AC 00 00 give 0xAC44, which is 44100. The cast to uint8_t keeps bytes above 127
    // from being sign-extended.
    for (size_t i = 0; i < width; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

std::string_view FindWavChunk(std::string_view file, std::string_view name) {
    constexpr size_t kFirstChunk = 12;
    constexpr size_t kChunkHead = 8;
    for (size_t at = kFirstChunk; at + kChunkHead <= file.size();) {
        const size_t size = LittleEndian(file, at + 4, 4);
        // A writer that streams cannot know the size and claims too much, so the chunk ends where the file does.
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHead, size);
        // Chunks of odd size are followed by a padding byte: one of 5 bytes moves on by 8 + 5 + 1
        // = 14.
        at += kChunkHead + size + size % 2;
    }
    throw std::runtime_error("the WAV file lacks its format or its samples");
}

int16_t ToSample(std::string_view bytes, bool isFloat) {
    if (isFloat) {
        const float value = std::bit_cast<float>(LittleEndian(bytes, 0, 4));
        // NaN passes through clamp unchanged and has no integer value, so it becomes silence.
        return std::isnan(value) ? int16_t{0} : static_cast<int16_t>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
    }
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (bytes.size() == 1) return static_cast<int16_t>((static_cast<uint8_t>(bytes[0]) - 128) * 256);
    // Keeps the two highest bytes, so 24-bit and 32-bit samples lose their lowest ones.
    return static_cast<int16_t>(LittleEndian(bytes, bytes.size() - 2, 2));
}

Sound DecodeWav(std::string_view file) {
    constexpr uint32_t kInteger = 1, kFloat = 3, kExtensible = 0xFFFE;
    const std::string_view format = FindWavChunk(file, "fmt ");
    uint32_t encoding = LittleEndian(format, 0, 2);
    // The extensible format keeps the real encoding in the first two bytes of its subformat, at
    // offset 24.
    if (encoding == kExtensible) encoding = LittleEndian(format, 24, 2);
    Sound sound = EmptySound(LittleEndian(format, 2, 2), LittleEndian(format, 4, 4));

    const uint32_t bits = LittleEndian(format, 14, 2);
    const bool isInteger = encoding == kInteger && bits % 8 == 0 && bits >= 8 && bits <= 32;
    const bool isFloat = encoding == kFloat && bits == 32;
    Require(isInteger || isFloat, "the WAV sample encoding is not supported");

    const std::string_view data = FindWavChunk(file, "data");
    const size_t width = bits / 8;
    // Counts whole frames: 10 bytes of 16-bit stereo hold 2 frames, so 4 samples, and the last 2
    // bytes are dropped.
    sound.samples.resize(data.size() / (width * sound.channels) * sound.channels);
    for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = ToSample(data.substr(i * width, width), isFloat);
    return sound;
}

// Works like fread for vorbisfile: it moves the caller's view past what it copied, and returns 0
// once nothing is left.
size_t ReadFromMemory(void* target, size_t size, size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t copied = rest.copy(static_cast<char*>(target), size * count);
    rest.remove_prefix(copied);
    return copied / size;
}

Sound DecodeOgg(std::string_view rest) {
    OggVorbis_File file;
    // With no seek callback the stream is read once from front to back. The reads advance `rest`
    // itself, which therefore has to live as long as `file`.
    Require(ov_open_callbacks(&rest, &file, nullptr, 0, {.read_func = ReadFromMemory}) == 0,
            "the file is not Ogg Vorbis");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    Sound sound = EmptySound(ov_info(&file, -1)->channels, ov_info(&file, -1)->rate);

    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::array<int16_t, 4096> piece;
    // ov_read returns bytes, not samples: 0 at the end and a negative number on an error. 4096
    // bytes are 2048 samples.
    while (const long size = ov_read(&file, reinterpret_cast<char*>(piece.data()), sizeof piece, kBigEndian,
                                     sizeof(int16_t), kSigned, nullptr)) {
        Require(size > 0, "the Ogg stream is damaged");
        // A change midway would break the interleaving, as a Sound has one channel count.
        Require(ov_info(&file, -1)->channels == sound.channels, "the Ogg stream changes its channels");
        Require(sound.samples.size() < kMaxSamples, "the sound is too long");
        sound.samples.insert(sound.samples.end(), piece.begin(), piece.begin() + size / sizeof(int16_t));
    }
    return sound;
}

}  // namespace

Sound DecodeSound(std::string_view bytes) {
    const bool isOgg = bytes.starts_with("OggS");
    Require(isOgg || bytes.starts_with("RIFF"), "the file is neither WAV nor Ogg");
    Sound sound = isOgg ? DecodeOgg(bytes) : DecodeWav(bytes);
    // Such a sound would last 0 seconds, and AudioSource::Position could not wrap by that.
    Require(!sound.samples.empty(), "the sound has no samples");
    return sound;
}

}  // namespace vuror::platform
