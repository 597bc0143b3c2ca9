/*
 * Keeps the master volume and the list of enabled listeners in the global AudioOutput, whose next
 * UpdateListener, not these methods, passes them to the backend.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioOutput.h"

namespace vuror::platform {

float AudioListener::volume() {
    return Global<AudioOutput>().volume_;
}

void AudioListener::SetVolume(float volume) {
    Global<AudioOutput>().volume_ = ClampedVolume(volume);
}

void AudioListener::OnEnabled() {
    Global<AudioOutput>().listeners_.emplace_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(Global<AudioOutput>().listeners_, Handle<AudioListener>(this));
}

}  // namespace vuror::platform
