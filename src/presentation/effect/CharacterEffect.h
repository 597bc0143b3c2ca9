#pragma once
// The shader effects of a unit's model: a boss's outline, the flash of a hit, petrification, and hiding. The unit's
// template carries it and its `RenderManager` calls it. It writes to each renderer's own material copy.

#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "unit/UnitEnums.h"

namespace vuror::platform {
class Material;
class Renderer;
}  // namespace vuror::platform

namespace vuror {

class Entity;

struct ShaderType {
    static constexpr std::string_view GRAY_SHADER = "Transparent/GrayMask";
    static constexpr std::string_view RIM_SHADER = "Hero/Battle";
};

enum class eShaderType { Rimlight = 0, Petrifaction = 1 };
enum class RimType { None = 0, White = 1, Red = 2 };

class CharacterEffect : public Behaviour {
public:
    /// Takes the unit's main renderer and its weapons'. Until then there is nothing to act on.
    void InitRenderer(Handle<Entity> unit);
    /// Puts outline, rim, colour and layer as they belong to the unit's kind.
    void SetIsHero();
    bool IsLockEffect() const;

    void UseRimlight();
    void UsePetrifaction();
    void RevertShader();
    void SetShader(std::string_view shaderName);
    void SetOutlineWidth(float width);
    void SetColor_Outline(Color color);
    /// Swaps the shared materials for those of the unit's list.
    void SetMaterial(MaterialType type);

    void EnableAllRenders(bool enabled);
    void SetParticlesVisible(bool show);
    void HideModel() { SetModelActive(false); }
    void RevertModel() { SetModelActive(true); }

    // A boss's outline.
    float moutlineWidth = 0.08f;
    Color moutlineColor{1, 0, 0, 1};
    /// Whether the unit is started and alive.
    bool isActive = false;

private:
    void OnFrame() override;
    void OnDestruction() override { mRenders.clear(); }

    template <class Action>
    void ForEachMaterial(Action action);
    void ApplyRim(RimType type);
    void SetModelActive(bool active);

    Handle<Entity> self;
    std::vector<Handle<Renderer>> mRenders;
    eShaderType mcurShaderType = eShaderType::Rimlight;
    /// The width of the flash's rim.
    float mtimeRimlight_white = 0;
    float mtimeRimlight_red = 0;
};

}  // namespace vuror
