// A behaviour with the usual managers at hand. Each is fetched from the facade when it is first wanted and again once
// it has been destroyed, so a reload's new managers are found; a manager that is not there reads as null.
#pragma once

#include "core/facade/AppFacade.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class AudioManager;
class LuaManager;
class ResourceManager;
class ThreadManager;
class TimerManager;

class Base : public Behaviour {
public:
    AppFacade& facade() const { return AppFacade::Instance(); }

    Handle<LuaManager> luaManager() const { return Fetch(luaManager_, "LuaManager"); }
    Handle<ResourceManager> resManager() const { return Fetch(resManager_, "ResourceManager"); }
    Handle<TimerManager> timerManager() const { return Fetch(timerManager_, "TimerManager"); }
    Handle<ThreadManager> threadManager() const { return Fetch(threadManager_, "ThreadManager"); }
    Handle<AudioManager> audioManager() const { return Fetch(audioManager_, "AudioManager"); }

private:
    // The classes belong to higher layers and are incomplete here, so their names vouch for them.
    template <class T>
    Handle<T> Fetch(Handle<T>& cached, std::string_view className) const {
        if (!cached) cached = Handle<T>::FromRaw(facade().GetManager(className).raw());
        return cached;
    }

    mutable Handle<LuaManager> luaManager_;
    mutable Handle<ResourceManager> resManager_;
    mutable Handle<TimerManager> timerManager_;
    mutable Handle<ThreadManager> threadManager_;
    mutable Handle<AudioManager> audioManager_;
};

}  // namespace vuror
