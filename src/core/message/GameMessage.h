// The messages of the typed bus. Making one does not send it; make and send in one go:
//
//     MessageManager::dispatch(ToggleSoundMsg(true));
#pragma once

#include "platform/base/Handle.h"

namespace vuror::platform {
class SceneObject;
}

namespace vuror {

class GameMessage {
public:
    virtual ~GameMessage() = default;
};

/// The fight has begun, a little after the battle entered play.
class StartFightMsg final : public GameMessage {
public:
    [[nodiscard]] StartFightMsg() = default;
};

/// All sound was muted or unmuted.
class ToggleSoundMsg final : public GameMessage {
public:
    [[nodiscard]] explicit ToggleSoundMsg(bool on) : on_(on) {}
    bool on() const { return on_; }

private:
    bool on_;
};

/// An object that area tests can hit has appeared.
class HitObjInstantiatedMsg final : public GameMessage {
public:
    [[nodiscard]] explicit HitObjInstantiatedMsg(Handle<SceneObject> go) : go_(go) {}
    Handle<SceneObject> go() const { return go_; }

private:
    Handle<SceneObject> go_;
};

/// An object that area tests can hit has died.
class HitObjDiedMsg final : public GameMessage {
public:
    [[nodiscard]] explicit HitObjDiedMsg(Handle<SceneObject> go) : go_(go) {}
    Handle<SceneObject> go() const { return go_; }

private:
    Handle<SceneObject> go_;
};

/// Not a GameMessage: interruptions travel on the id bus.
struct SkillInterruptedMsg {};

}  // namespace vuror
