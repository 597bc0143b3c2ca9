#pragma once
// Three small behaviours for templates that are shown around scene changes and downloads.

#include <string>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Slider;
}  // namespace vuror::platform

namespace vuror {

/// A black cover over the whole screen, in front of everything. It is cleared when it starts, whatever was set before.
/// Fades count game time, and a new one does not stop a running one.
class LoadFade final : public Behaviour {
public:
    /// From opaque to clear.
    void FadeIn(float fadeLength) { StartRoutine(Fade(1, 0, fadeLength)); }
    void FadeOut(float fadeLength) { StartRoutine(Fade(0, 1, fadeLength)); }
    void Test_FadeIn() { FadeIn(1); }
    void Test_FadeOut() { FadeOut(1); }
    void Reset() { m_Color.a = 0; }
    float alpha() const { return m_Color.a; }

private:
    void OnFirstFrame() override { m_Color.a = 0; }
    void OnOverlay() override;
    Routine Fade(float from, float to, float fadeLength);

    Color m_Color = kClear;
};

/// Loads a scene by name. The load goes on, and calls back, although this object goes with the old scene.
class LoadSlider final : public Behaviour {
public:
    void StartScene(std::string scene_name, Callback onLoadingEnd);

    /// For the template's own use; nothing drives it.
    Handle<Slider> slider;
};

/// Fills the texture widget on its object with the packaged background of the download screen.
class LoadTexture final : public Behaviour {
private:
    void OnFirstFrame() override;
};

}  // namespace vuror
