/*
 * Describes the audio classes to the type registry under their script names, and adds the loader
 * that turns sound files into AudioClip assets.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/assets/AssetLoaders.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/TypeRegistry.h"

namespace vuror::platform {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Class<AudioClip, Asset>("Engine.AudioClip").Property("length", &AudioClip::length).VisibleToScripts();
    // Clip, volume, mute and loop go through their setters, so a script's write is clamped or
    // stops the old clip just as a call from C++ does. The spatial flag and the distances are
    // plain members, which AudioSource::Settings reads afresh at each step.
    types.Class<AudioSource, Component>("Engine.AudioSource")
        .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("mute", &AudioSource::isMuted, &AudioSource::SetMuted)
        .Field("loop", &AudioSource::loops, &AudioSource::SetLoops)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Property("time", &AudioSource::time)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop)
        .VisibleToScripts();
    types.Class<AudioListener, Component>("Engine.AudioListener")
        .StaticProperty("volume", &AudioListener::volume, &AudioListener::SetVolume)
        .StaticProperty("isSilent", [] { return Global<AudioOutput>().isSilent(); })
        .VisibleToScripts();

    for (const char* extension : {".wav", ".ogg"}) {
        // One loader serves both extensions because DecodeSound goes by the first bytes: an Ogg
        // file named ".wav" still loads. Bytes that it can't decode make it throw.
        AssetLoaders::Add(extension, [](AssetFile& file) -> AssetRef<Asset> {
            return MakeAsset<AudioClip>(file.name(), DecodeSound(file.bytes()));
        });
    }
}

}  // namespace vuror::platform
