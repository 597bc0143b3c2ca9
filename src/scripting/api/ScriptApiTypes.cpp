/*
 * Puts three component classes and the script-only helper functions into the type registry in a
 * single pass. The classes are described here member by member, while the helpers come from the
 * `Register...` functions, which extend types that must already be there. Each quoted name is what
 * a lookup by name sees, so it has to stay the same when a C++ member is renamed.
 */
#include "scripting/api/ScriptApiTypes.h"

#include "platform/base/TypeRegistry.h"
#include "scripting/api/BundleAtlasLoader.h"
#include "scripting/api/LuaBehaviour.h"
#include "scripting/api/TalkTypingTool.h"

namespace vuror {

void RegisterScriptApiTypes(TypeRegistry& types) {
    types.Class<LuaBehaviour, Base>("ScriptFramework.LuaBehaviour")
        .Field("luaModelName", &LuaBehaviour::luaModelName)
        .Method("AddFunc", &LuaBehaviour::AddFunc)
        .Method("ClearClick", &LuaBehaviour::ClearClick);
    types.Class<TalkTypingTool, Behaviour>("ScriptFramework.TalkTypingTool")
        .Field("WordLabel", &TalkTypingTool::WordLabel)
        .Field("showWords", &TalkTypingTool::showWords)
        .Property("index", &TalkTypingTool::index)
        .Property("isRuning", &TalkTypingTool::isRuning)
        .Property("charPerSecond", &TalkTypingTool::charPerSecond)
        .Method("Show", &TalkTypingTool::Show)
        .Method("StartShowWords", &TalkTypingTool::StartShowWords)
        .Method("StopTyping", &TalkTypingTool::StopTyping)
        .StaticMethod("CheckBBCode", &TalkTypingTool::CheckBBCode)
        .VisibleToScripts();
    types.Class<BundleAtlasLoader, Behaviour>("ScriptFramework.BundleAtlasLoader")
        .Field("autoLoad", &BundleAtlasLoader::autoLoad)
        .Field("allAtlas", &BundleAtlasLoader::allAtlas)
        .Field("allFonts", &BundleAtlasLoader::allFonts)
        .Field("allTextureName", &BundleAtlasLoader::allTextureName)
        .Field("allUITextures", &BundleAtlasLoader::allUITextures);

    // This call also sets the environment check in `CoreLinks`, so it matters beyond the registry.
    RegisterUtilities(types);
    // Adds a "ClearMemory" to `LuaHelper`, apart from the one that `RegisterUtilities` gives to
    // `Util`: this one takes a callback, the other takes nothing.
    RegisterManagerHelpers(types);
    RegisterInputHelpers(types);
    RegisterTweenHelpers(types);
    RegisterChildHelpers(types);
    RegisterCameraHelpers(types);
    RegisterBattleHelpers(types);
    RegisterFileAndTextHelpers(types);
}

}  // namespace vuror
