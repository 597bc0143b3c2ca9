/*
 * Draws the fade cover, loads scenes through a routine that outlives its caller, and starts
 * filling the download background.
 */
#include "app/LoadingScreens.h"

#include "app/Main.h"
#include "core/settings/GlobalSettings.h"
#include "platform/assets/SceneLoader.h"
#include "platform/base/Time.h"
#include "platform/os/Screen.h"
#include "platform/render/Overlay.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

constexpr int kCoverDepth = -100;

Routine LoadScene(std::string sceneName, Callback onLoadingEnd) {
    if (Main::useBundle()) ResourceManager::LoadScene(sceneName);
    ClientLogger::Info("LoadSceneAsync: {}", sceneName);
    co_await SceneLoader::LoadAsync(sceneName);
    if (!onLoadingEnd) co_return;
    ClientLogger::Info("LoadSceneAsync: {}", sceneName);
    onLoadingEnd();
}

}  // namespace

void LoadFade::OnOverlay() {
    if (m_Color.a <= 0) return;
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Overlay::DrawTexture(screen, Texture::Stock("white"), m_Color, kCoverDepth);
}

Routine LoadFade::Fade(float from, float to, float fadeLength) {
    // Time advances before the blend: a fade from 1 to 0 over 1 second with frames of 0.25 gives
    // 0.75, 0.5, 0.25, 0. A length of zero skips the loop and sets the end value at once.
    for (float time = 0; time < fadeLength;) {
        time += Time::delta();
        m_Color.a = Lerp(from, to, time / fadeLength);
        co_await EndOfFrame{};
    }
    m_Color.a = to;
}

void LoadSlider::StartScene(std::string scene_name, Callback onLoadingEnd) {
    // The routine runs on the global settings object, since one started here would end with this
    // object.
    GlobalSettings::Instance()->StartRoutine(LoadScene(std::move(scene_name), std::move(onLoadingEnd)));
}

void LoadTexture::OnFirstFrame() {
    const Handle<TextureWidget> texture = object().GetComponent<TextureWidget>();
    if (texture && Main::Instance) Main::Instance->GetDownBg(texture);
}

}  // namespace vuror
