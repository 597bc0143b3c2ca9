#pragma once
// The process-wide registry of script-driven pages, through which the scripts reach a page's widgets by its id and a
// child path. It keeps no object alive. A path that finds nothing stands for the page's root.

#include <string>
#include <string_view>

#include "platform/base/ScriptHandles.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

class ObjectsHelper {
public:
    /// Twelve random hexadecimal digits.
    static std::string SpawnPageID();
    static void SetPageID(const std::string& pageId, Handle<SceneObject> root);
    static void ClearPageID(const std::string& pageId);
    static Handle<SceneObject> GetPageByID(const std::string& pageId);
    /// Null for an unknown page, and for a child that was found once, destroyed, and not made anew.
    static Handle<SceneObject> GetChildObjectByPath(const std::string& pageId, const std::string& path);

    // Each does nothing when the child lacks that kind of widget.
    static void SetUILabel(const std::string& pageId, const std::string& path, std::string text);
    static void SetUISprite(const std::string& pageId, const std::string& path, std::string spriteName);
    static void SetUITexture(const std::string& pageId, const std::string& path, std::string_view textureId);
    static void SetUISlider(const std::string& pageId, const std::string& path, float value);
    static void SetGameObjectActive(const std::string& pageId, const std::string& path, bool active);

    static void RegisterClick(const std::string& pageId, const std::string& path, ScriptFunctionRef function);
    static void RegisterClickParam(const std::string& pageId, const std::string& path, ScriptFunctionRef function,
                                   const Value& parameter);
};

}  // namespace vuror
