/*
 * Passes new sounds and the state of the ear to the chosen backend. The ear is sent in the sound
 * stage and again before a voice starts, so a changed volume or a moved listener needs no call of
 * its own.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/MixerBackend.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace vuror::platform {

AudioOutput::AudioOutput() {
    FrameLoop::AddStep(Stage::Sound, [] { Global<AudioOutput>().UpdateListener(); });
}

void AudioOutput::UseDevice() {
    // Without a device the present backend and isSilent_ stay as they are.
    if (std::shared_ptr<AudioBackend> device = MixerBackend::OpenDevice()) return SetBackend(std::move(device));
    Log::Warning("There is no sound device; the game runs silent");
}

std::unique_ptr<Voice> AudioOutput::Start(const std::shared_ptr<const Sound>& sound, double offset,
                                          const VoiceSettings& settings) {
    // The first samples may be mixed before this frame's sound stage.
    UpdateListener();
    return backend_->Start(sound, offset, settings);
}

void AudioOutput::UpdateListener() {
    ListenerSettings settings{.volume = volume_};
    // If the newest handle reads as null, the default pose is sent: the origin, facing +z.
    if (!listeners_.empty() && listeners_.back()) {
        const Transform& ear = listeners_.back()->transform();
        settings.position = ear.position();
        settings.forward = ear.forward();
        settings.up = ear.up();
    }
    backend_->Apply(settings);
}

}  // namespace vuror::platform
