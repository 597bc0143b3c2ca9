/*
 * Describes the script-facing classes to a type registry, from which ScriptState::BindTypes takes
 * those marked visible, so it has to run before that call for them to appear.
 */
#include "platform/base/TypeRegistry.h"
#include "platform/script/ByteBuffer.h"
#include "platform/script/ScriptLooper.h"
#include "platform/script/ScriptState.h"

namespace vuror::platform {

void RegisterScriptTypes(TypeRegistry& types) {
    types.Class<ByteBuffer>("Engine.ByteBuffer")
        .Constructor<Bytes>({""})
        .Property("bytes", &ByteBuffer::bytes)
        .Property("length", &ByteBuffer::size)
        .VisibleToScripts();
    types.Class<Routine>("Engine.Routine").VisibleToScripts();
    types.Class<RoutineHandle>("Engine.RoutineHandle")
        .Property("isDone", [](const RoutineHandle& routine) { return !routine.isRunning(); })
        .Method("Stop", &RoutineHandle::Stop)
        .VisibleToScripts();
    // Registered with its base class, but without the mark for scripts.
    types.Class<ScriptLooper, Behaviour>("Engine.ScriptLooper");
}

}  // namespace vuror::platform
