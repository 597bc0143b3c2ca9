#pragma once
// Scales the particle systems of an effect with the x of its object's scale: size, speed and gravity of what they emit.
// A scale of 0 zeroes them; the values before it are kept, so that a later scale starts from them again.

#include <optional>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class ParticleSystem;
}

namespace vuror {

class EffectScaler : public Behaviour {
public:
    /// Multiplies start size, start speed and gravity of every system of the tree, inactive ones too.
    static void ScaleParticleSystem(Handle<SceneObject> object, float scale);

    std::optional<Vec3> last_scale;
    Vec3 current_scale{1, 1, 1};

private:
    struct Kept {
        Handle<ParticleSystem> system;
        float startSize = 0;
        float startSpeed = 0;
        float gravityModifier = 0;
    };

    void OnFirstFrame() override { CheckScale(); }
    void OnFrame() override { CheckScale(); }
    void CheckScale();
    void KeepValues();
    void RestoreValues(float factor);

    std::vector<Kept> kept_;
};

}  // namespace vuror
