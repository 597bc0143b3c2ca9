#pragma once
// Plays a sound on one kind of UI event. Pointer events are ignored while the object has a disabled button.

#include "platform/base/Asset.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class AudioClip;

class SoundTrigger : public Behaviour, public PointerHandler {
public:
    enum class Trigger { Click, PointerOver, PointerOut, Press, Release, Custom, Enable, Disable };

    AssetRef<AudioClip> clip;
    Trigger trigger = Trigger::Click;
    float volume = 1;
    /// Templates may store it, but audio sources play every clip at its own pitch.
    float pitch = 1;

    virtual void Play();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override { React(isPressed ? Trigger::Press : Trigger::Release); }
    void OnClick() override { React(Trigger::Click); }
    void React(Trigger event);

    bool mIsOver = false;
};

}  // namespace vuror::platform
