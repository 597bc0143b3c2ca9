// A model file, in the text form or the binary one, imported as the model loader does. The files beside it that it
// names are missing, as they are when a bundle lacks them.

#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/gltf/ModelImport.h"
#include "platform/assets/ContentError.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"

using namespace vuror;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    RegisterSceneTypes(TypeRegistry::Instance());
    RegisterRenderTypes(TypeRegistry::Instance());
    RegisterAnimationTypes(TypeRegistry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ImportModel("model", fuzz::Input(data, size), [](const std::string& address) -> std::string {
            throw ContentError(address, "there is no such file");
        });
    } catch (const std::exception& error) {
        fuzz::Refused(error);  // The importer promises one with the reason for any malformed file.
    }
    fuzz::EndOfFrame();
    return 0;
}
