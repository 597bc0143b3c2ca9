// A scene object and the name of a method, kept to be called later on every behaviour of the object that has it.
#pragma once

#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"

namespace vuror {

/// Passes the sender as the one argument.
class EventReceiver {
public:
    EventReceiver(Handle<SceneObject> receiver, std::string func) : receiver_(receiver), func_(std::move(func)) {}

    void send(const Value& sender) const {
        if (receiver_ && !func_.empty()) receiver_->CallByName(func_, sender);
    }

private:
    Handle<SceneObject> receiver_;
    std::string func_;
};

/// Passes no argument.
class MessageReceiver {
public:
    MessageReceiver(Handle<SceneObject> receiver, std::string func) : call_(receiver, std::move(func)) {}

    void send() const { call_.send({}); }

private:
    EventReceiver call_;
};

}  // namespace vuror
