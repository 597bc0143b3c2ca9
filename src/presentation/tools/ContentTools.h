#pragma once
// Small classes of the content tools: an attachment-point marker and a preview component for unit templates, the
// kinds of template the tools make, and a plain record of template data. Nothing in the game reads them.

#include <string>

#include "core/task/CoroutineManager.h"
#include "platform/scene/Behaviour.h"
#include "unit/UnitEnums.h"
#include "unit/body/BoneAnchor.h"

namespace vuror {

class Entity;

enum class CreatePrefabType { None = 0, Actor = 1, Effect = 2, LuaUI = 3 };
enum class ActorType { None = 0, Hero = 1, Monster = 2, Boss = 3, Weapon = 4 };

namespace tools {

/// The tools' own name for the marker of an attachment point of a unit model: the same marker, so whatever looks for
/// the units' one finds this one too.
class BoneAnchor : public vuror::BoneAnchor {};

}  // namespace tools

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
