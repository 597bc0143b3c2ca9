#pragma once
// What the script host knows of a scripted panel: two hooks, which do nothing unless a panel class overrides them.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class ScriptState;
}

namespace vuror {

class ScriptPanel : public Behaviour {
public:
    virtual void LoadScript(ScriptState& /*state*/) {}
    virtual void InitScript() {}
};

}  // namespace vuror
