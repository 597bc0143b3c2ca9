#pragma once
// Runs the scripts' routines (`Engine.Routines`) as routines of a behaviour, so that both kinds wait alike.

#include "platform/base/Handle.h"

namespace vuror::platform {

class Behaviour;
class ScriptState;

/// Routines that the state starts from now on run on `host`. They end with it, and when the state closes.
void HostScriptRoutines(ScriptState& state, Handle<Behaviour> host);

}  // namespace vuror::platform
