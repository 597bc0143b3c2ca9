#pragma once
// A particle census for developers: put in a scene, it records for each effect the most live particles it really
// used, shows the table on screen and appends it to a file when asked or when the application quits.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class ParticleCounter : public Behaviour {
public:
    struct ParticleData {
        std::string filePath;
        int maxActiveCount = 0;
        /// The system's maximum when that most was seen.
        int settedCount = 0;
    };

    static constexpr std::string_view kFileName = "粒子最大数统计.txt";

    /// The application's data folder and "/".
    static const std::string& configPath();
    /// From the nearest copy of a template at or above it, or from the scene root, without "(Clone)".
    static std::string GetGameObjectPath(const SceneObject& object);
    void Save();

    OrderedMap<std::string, ParticleData> cacheDic;

private:
    void OnFirstFrame() override { cacheDic.clear(); }
    void OnFrame() override;
    void OnOverlay() override;
    void OnQuit() override { Save(); }
};

}  // namespace vuror
