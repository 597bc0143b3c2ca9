#pragma once
// Small classes of the content tools: an attachment-point marker and a preview component for unit templates, the
// kinds of template the tools make, and a plain record of template data. Nothing in the game reads them.

#include <string>

#include "core/task/CoroutineManager.h"
#include "platform/scene/Behaviour.h"
#include "unit/UnitEnums.h"

namespace vuror {

class Entity;

enum class CreatePrefabType { None = 0, Actor = 1, Effect = 2, LuaUI = 3 };
enum class ActorType { None = 0, Hero = 1, Monster = 2, Boss = 3, Weapon = 4 };

/// Marks its object as that attachment point of a unit model.
class BoneAnchor : public Behaviour {
public:
    BoneAnchorType anchor_bone{};
};

class PreViewTool : public Behaviour {
public:
    Handle<Entity> Owner;
    /// Kept for the tools.
    Vec3 BossUIPosition = kZero;
    CoroutineManager mCoroutine;

private:
    void OnFirstFrame() override;
    void OnDestruction() override { mCoroutine.StopAllCoroutine(); }
};

struct PrefabData {
    std::string name;
    std::string path;
    std::string json;
};

}  // namespace vuror
