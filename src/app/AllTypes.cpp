/*
 * Passes one registry through the registration function of each module, so that a program gets all
 * these types with a single call. Nothing is kept here; the registry belongs to the caller and is
 * filled in place.
 */
#include "app/AllTypes.h"

#include "app/AppTypes.h"
#include "app/view/ViewTypes.h"
#include "battle/BattleLayer.h"
#include "camera/CameraTypes.h"
#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/audio/AudioTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/navigation/Navigation.h"
#include "platform/os/OsTypes.h"
#include "platform/packages/PackagesTypes.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/audio/SoundTypes.h"
#include "resource/RegisterResourceTypes.h"
#include "scripting/ScriptingTypes.h"
#include "scripting/api/ScriptApiTypes.h"
#include "scripting/net/NetTypes.h"
#include "ui/hud/HudTypes.h"
#include "ui/list/ListTypes.h"
#include "ui/tween/TweenTypes.h"
#include "ui/widget/WidgetTypes.h"

namespace vuror {

// A registration function that is not called here adds nothing for the programs that rely on this
// one, so a new module needs its line as well as its header.
void RegisterAllTypes(TypeRegistry& types) {
    // The calls run in the order written, and all add to the same registry. The platform's modules
    // come first, so their types are already there when the client's modules register.
    RegisterSceneTypes(types);
    RegisterOsTypes(types);
    RegisterAssetsTypes(types);
    RegisterInputTypes(types);
    RegisterScriptTypes(types);
    RegisterAudioTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterPackagesTypes(types);
    RegisterUiTypes(types);

    // From here on come the client's own modules, starting with the core. Keep them below the
    // platform block, so that a class registered here can count on the platform's types.
    RegisterCoreTypes(types);
    RegisterResourceTypes(types);
    RegisterScriptingTypes(types);
    RegisterNetTypes(types);
    RegisterViewTypes(types);
    RegisterDataTypes(types);
    RegisterSoundTypes(types);
    RegisterBattleLayerTypes(types);
    RegisterListTypes(types);
    RegisterTweenTypes(types);
    RegisterWidgetTypes(types);
    RegisterCameraTypes(types);
    RegisterBattleCameraTypes(types);
    RegisterSceneCameraTypes(types);
    RegisterFogTypes(types);
    RegisterShowcaseTypes(types);
    RegisterHudTypes(types);
    RegisterEffectComponentTypes(types);
    RegisterEnvironmentTypes(types);
    RegisterPresentationToolTypes(types);
    RegisterScriptApiTypes(types);
    RegisterAppTypes(types);
}

}  // namespace vuror
