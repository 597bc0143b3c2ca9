#include "platform/ui/controls/SoundTrigger.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/Button.h"

namespace vuror::platform {

void SoundTrigger::Play() {
    if (!clip) return;
    // On an object of its own, so that the sound outlasts a window that the same click closes.
    const Handle<SceneObject> speaker = SceneObject::Create("UiSound");
    const Handle<AudioSource> source = speaker->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    Destroy(speaker, clip->length() * std::max(Time::scale(), 1.0f));
}

void SoundTrigger::OnEnabled() {
    if (trigger == Trigger::Enable) Play();
}

void SoundTrigger::OnDisabled() {
    // Pointer events pass it by while it is off, so it cannot know that the pointer left: the next one over counts.
    mIsOver = false;
    if (trigger == Trigger::Disable) Play();
}

void SoundTrigger::OnHover(bool isOver) {
    if (trigger == Trigger::PointerOver && std::exchange(mIsOver, isOver) == isOver) return;
    React(isOver ? Trigger::PointerOver : Trigger::PointerOut);
}

void SoundTrigger::React(Trigger event) {
    if (trigger == event && Button::Allows(object())) Play();
}

}  // namespace vuror::platform
