/*
 * Keeps the one current set of render settings, and puts it back to the defaults when
 * `Scene::cleared` is raised.
 */
#include "platform/render/RenderSettings.h"

#include "platform/scene/Scene.h"

namespace vuror::platform {
namespace {

struct CurrentSettings : Tracked {
    CurrentSettings() { Scene::cleared().Add({this, &CurrentSettings::Reset}); }
    // Assigns in place, so a reference from `current` still leads to the current settings.
    void Reset() { settings = {}; }

    RenderSettings settings;
};

}  // namespace

RenderSettings& RenderSettings::current() {
    return Global<CurrentSettings>().settings;
}

}  // namespace vuror::platform
