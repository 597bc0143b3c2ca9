/*
 * Builds and tears down the surroundings that game tests share. Types are registered before the
 * global object gets its components, and the message manager is added last. Derived fixtures run
 * their constructors on top of this state.
 */
#include "core/support/CoreTest.h"

#include "core/CoreTypes.h"
#include "core/message/MobaMessageManager.h"
#include "core/settings/GlobalSettings.h"
#include "core/task/TaskManager.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/audio/AudioTypes.h"
#include "platform/os/Application.h"
#include "platform/os/OsTypes.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"

namespace vuror {

CoreTest::CoreTest() {
    RegisterOsTypes(types());
    RegisterAssetsTypes(types());
    RegisterAudioTypes(types());
    RegisterRenderTypes(types());
    RegisterAnimationTypes(types());
    RegisterPhysicsTypes(types());
    RegisterCoreTypes(types());
    Application::facts().persistentPath = tempDir();

    globalObject = SceneObject::Create(std::string(Facade::kGlobalObjectName));
    Scene::KeepAcrossLoads(*globalObject);
    globalObject->AddComponent<TaskManager>();
    globalObject->AddComponent<GlobalSettings>();
    AppFacade::Instance().AddManager<MobaMessageManager>();
}

CoreTest::~CoreTest() {
    // The copy was taken before this class's constructor body ran, so changes made by derived
    // fixtures are undone as well.
    CoreLinks::Instance() = linksBefore_;
}

const std::vector<MobaMessage>& CoreTest::Listen(int id) {
    // Each list has its own allocation, so a returned reference stays valid when later calls make
    // `heard_` grow. The listener shares ownership and never writes to a dead list.
    const auto heard = heard_.emplace_back(std::make_shared<std::vector<MobaMessage>>());
    MessageFacade::AddListener(id, [heard](const MobaMessage& message) { heard->push_back(message); });
    return *heard;
}

}  // namespace vuror
