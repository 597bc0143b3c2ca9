/*
 * Plays sounds through OpenAL Soft, on the default device or into memory. A shared Device owns the
 * context and one buffer per sound, and each MixerVoice owns one source. The backend and its
 * voices share the Device, so it closes after the last of them is gone. OpenAL calls act on the
 * current context, so whoever starts, changes or ends something makes the Device's context current
 * first.
 */
#include "platform/audio/MixerBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/audio/Sound.h"

namespace vuror::platform {

/// The open device with its context and the sounds uploaded to it. The backend and every voice share it.
class MixerBackend::Device {
public:
    /// Takes `device` over. Null when it is null or gives no context.
    static std::shared_ptr<MixerBackend> Adopt(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context) return std::make_shared<MixerBackend>(std::make_shared<Device>(device, context));
        // No Device exists yet to close it.
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        MakeCurrent();
        // Full volume up to the minimum distance, then an even fall to silence at the maximum.
        // With 10 and 60, a source 35 away is heard at half volume.
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }

    // The buffers need the current context to be deleted. The context is then released before it
    // is destroyed, and the device is closed last, once nothing on it is left. No source remains
    // by now, since each voice holds a share of the Device.
    ~Device() {
        MakeCurrent();
        for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* native() const { return device_; }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    // Uploads a sound at its first use and gives later voices the same buffer. The context must
    // already be current.
    ALuint BufferOf(const std::shared_ptr<const Sound>& sound) {
        if (const auto known = buffers_.find(sound); known != buffers_.end()) return known->second;
        DropUnusedBuffers();
        ALuint& buffer = buffers_[sound];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)), sound->sampleRate);
        return buffer;
    }

private:
    void DropUnusedBuffers() {
        std::erase_if(buffers_, [](const auto& entry) {
            // An expired sound has no voice left, as voices hold theirs, so no source still uses
            // the buffer. OpenAL refuses to delete one that is in use.
            if (!entry.first.expired()) return false;
            alDeleteBuffers(1, &entry.second);
            return true;
        });
    }

    ALCdevice* device_;
    ALCcontext* context_;
    // Ordered by owner, so a key keeps its place after its sound has expired, and a new sound at
    // the same address isn't taken for the old one.
    std::map<std::weak_ptr<const Sound>, ALuint, std::owner_less<>> buffers_;
};

namespace {

/// The mixer's space is right-handed.
Vec3 Mirrored(Vec3 v) {
    return {v.x, v.y, -v.z};
}

class MixerVoice final : public Voice {
public:
    MixerVoice(std::shared_ptr<MixerBackend::Device> device, std::shared_ptr<const Sound> sound, ALuint source)
        : device_(std::move(device)), sound_(std::move(sound)), source_(source) {}

    // The source goes here, before the members let go of the sound and the device.
    ~MixerVoice() override {
        device_->MakeCurrent();
        alDeleteSources(1, &source_);
    }

    void Apply(const VoiceSettings& settings) override {
        device_->MakeCurrent();
        // A sound that isn't spatial sits at the listener itself, relative position 0, so distance
        // doesn't fade it.
        const Vec3 position = settings.spatial ? Mirrored(settings.position) : Vec3(0);
        alSourcef(source_, AL_GAIN, settings.volume);
        alSourcei(source_, AL_LOOPING, settings.loop);
        alSourcei(source_, AL_SOURCE_RELATIVE, !settings.spatial);
        alSource3f(source_, AL_POSITION, position.x, position.y, position.z);
        alSourcef(source_, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSourcef(source_, AL_MAX_DISTANCE, settings.maxDistance);
    }

private:
    std::shared_ptr<MixerBackend::Device> device_;
    std::shared_ptr<const Sound> sound_;  // Keeps the buffer from being dropped.
    ALuint source_;
};

}  // namespace

std::shared_ptr<MixerBackend> MixerBackend::OpenDevice() {
    return Device::Adopt(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<MixerBackend> MixerBackend::OpenLoopback() {
    // Pairs of a key and a value, ended by 0. They must agree with Mix, which takes each frame as
    // two floats in a Vec2.
    static constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kLoopbackRate,
                                         0};
    return Device::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<Vec2> MixerBackend::Mix(double seconds) {
    // Half a second gives 22050 frames; a negative time gives none.
    std::vector<Vec2> frames(static_cast<size_t>(std::max(seconds, 0.0) * kLoopbackRate));
    alcRenderSamplesSOFT(device_->native(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

std::unique_ptr<Voice> MixerBackend::Start(const std::shared_ptr<const Sound>& sound, double offset,
                                           const VoiceSettings& settings) {
    device_->MakeCurrent();
    // Clears any earlier error, so that the check below speaks for alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;

    // The voice owns the source from here on. Settings, buffer and offset are in place before it
    // plays, so its first samples already have the right volume and position.
    auto voice = std::make_unique<MixerVoice>(device_, sound, source);
    voice->Apply(settings);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device_->BufferOf(sound)));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
    alSourcePlay(source);
    return voice;
}

void MixerBackend::Apply(const ListenerSettings& settings) {
    device_->MakeCurrent();
    // Mirrored like the voices, so that what is to the listener's right stays there.
    const Vec3 position = Mirrored(settings.position);
    const Vec3 forward = Mirrored(settings.forward);
    const Vec3 up = Mirrored(settings.up);
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerf(AL_GAIN, settings.volume);
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

}  // namespace vuror::platform
