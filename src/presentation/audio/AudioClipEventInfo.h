#pragma once
// A sound event placed on an animation, as editing tools keep it, and the unit behaviour that such events are sent to.

#include <string>
#include <string_view>

#include "core/UnitHandle.h"
#include "core/behaviour/MobaBehaviour.h"

namespace vuror {

class AudioClipEventInfo {
public:
    float time() const { return _time; }
    const std::string& clipName() const { return _clipName; }
    float volume() const { return _volume; }
    void SetTime(float time) { Change(_time, time); }
    void SetClipName(std::string clipName) { Change(_clipName, std::move(clipName)); }
    void SetVolume(float volume) { Change(_volume, volume); }

    /// Whether the time, clip or volume has changed since `resetUpdated`.
    bool updated() const { return _updated; }
    void resetUpdated() { _updated = false; }

    /// "time,clip,volume,priority".
    std::string toStringParam() const;
    /// A text of another form is logged. Further fields are ignored; with too few, or a bad number, nothing changes.
    void parseFromString(std::string_view str);

    std::string funcname;
    int priority = 0;
    bool deleted = false;

private:
    template <class T>
    void Change(T& field, T value) {
        _updated |= field != value;
        field = std::move(value);
    }

    float _time = 1;
    std::string _clipName;
    float _volume = 1;
    bool _updated = false;
};

/// Unit templates may carry it so that their clips' sound events have a receiver. It plays nothing: units sound
/// through their effects.
class EventPlayerSound final : public MobaBehaviour {
public:
    void loadAnimEvent() {}
    void playSound_clip(std::string_view /*strParam*/) {}

    bool isplayer = false;
    UnitHandle units;
};

}  // namespace vuror
