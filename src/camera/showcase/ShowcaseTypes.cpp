/*
 * Describes the showcase components to the type registry: one chain per class gives its name, its
 * base and the members that can be reached by name. Chains that end in VisibleToScripts also offer
 * the class to the scripts; the others only register it. The names are plain strings, so renaming
 * a C++ member does not rename what the outside uses.
 */
#include "camera/CameraTypes.h"
#include "camera/showcase/CameraRotate.h"
#include "camera/showcase/HeroShowcase.h"
#include "camera/showcase/MotionHelpers.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/tween/Tweens.h"
#include "unit/Hero.h"

namespace vuror {

void RegisterShowcaseTypes(TypeRegistry& types) {
    types.Class<ModelAppear, Behaviour>("ModelAppear")
        .Method("InitModel", &ModelAppear::InitModel)
        .Method("PlayActionAndEffect", &ModelAppear::PlayActionAndEffect)
        .Method("AppearStop", &ModelAppear::AppearStop)
        .Method("ShowNanAppearEffect", &ModelAppear::ShowNanAppearEffect)
        .Method("ShowNvAppearEffect", &ModelAppear::ShowNvAppearEffect)
        .VisibleToScripts();
    types.Class<ModelClick, Behaviour>("ModelClick")
        .Method("InitModel", &ModelClick::InitModel)
        .Method("SetInfo", &ModelClick::SetInfo)
        .Field("SpotId", &ModelClick::SpotId)
        .Field("HeroIndex", &ModelClick::HeroIndex)
        .VisibleToScripts();
    types.Class<ModelRotate, Behaviour>("ModelRotate").Method("InitModel", &ModelRotate::InitModel).VisibleToScripts();
    types.Class<ModelDrag, Behaviour>("ModelDrag")
        .Method("InitModel", &ModelDrag::InitModel)
        .Method("SetMaskList", &ModelDrag::SetMaskList)
        .VisibleToScripts();
    // The bones are a public member and are bound directly. The renderers are private, so their
    // entries go through a getter and a setter but keep the member names.
    types.Class<MorphModel, Behaviour>("MorphModel")
        .Field("bones", &MorphModel::bones)
        .Field("mRender", &MorphModel::Render, &MorphModel::SetRender)
        .Field("mRenders", &MorphModel::Renders, &MorphModel::SetRenders);

    types.Class<CameraRotate, Behaviour>("CameraRotate")
        .Method("InitModel", &CameraRotate::InitModel)
        .Method("InitStart", &CameraRotate::InitStart)
        .Method("PlayAppear", &CameraRotate::PlayAppear)
        .Method("AppearStop", &CameraRotate::AppearStop)
        .Method("WinStop", &CameraRotate::WinStop)
        .Method("RestStop", &CameraRotate::RestStop)
        .Method("ShowNanAppearEffect", &CameraRotate::ShowNanAppearEffect)
        .Method("ShowNnAppearEffect", &CameraRotate::ShowNnAppearEffect)
        .Method("ShowNanWinEffect", &CameraRotate::ShowNanWinEffect)
        .Method("ShowNvWinEffect", &CameraRotate::ShowNvWinEffect)
        .Field("m_modelObj", &CameraRotate::m_modelObj)
        .Field("m_rotateObj", &CameraRotate::m_rotateObj)
        .VisibleToScripts();
    types.Class<CameraAutoRotate, Behaviour>("CameraAutoRotate")
        .Field("m_rotateCamera", &CameraAutoRotate::m_rotateCamera)
        .Field("rotateSpeed", &CameraAutoRotate::rotateSpeed);

    // The switch is static: StartRotate, EndRotate or a write to m_canRotate acts on every
    // AutoRotate at once, while rotateSpeed belongs to one component.
    types.Class<AutoRotate, Behaviour>("AutoRotate")
        .StaticMethod("StartRotate", &AutoRotate::StartRotate)
        .StaticMethod("EndRotate", &AutoRotate::EndRotate)
        .StaticField("m_canRotate", &AutoRotate::m_canRotate)
        .Field("m_rotateObj", &AutoRotate::m_rotateObj)
        .Field("rotateSpeed", &AutoRotate::rotateSpeed)
        .VisibleToScripts();
    types.Class<AutoScale, Behaviour>("AutoScale").Field("time", &AutoScale::time);
    types.Class<BillBoard, Behaviour>("BillBoard");
    // These speeds are copied into a vector when the component is created, so they have to be
    // filled in before that.
    types.Class<CProtate, Behaviour>("CProtate")
        .Field("rotationSpeedX", &CProtate::rotationSpeedX)
        .Field("rotationSpeedY", &CProtate::rotationSpeedY)
        .Field("rotationSpeedZ", &CProtate::rotationSpeedZ);
    // Unlike CProtate, this one reads its fields every frame, so a new value takes effect at the
    // next turn.
    types.Class<SelfRotate, Behaviour>("SelfRotate")
        .Field("xRotate", &SelfRotate::xRotate)
        .Field("yRotate", &SelfRotate::yRotate)
        .Field("zRotate", &SelfRotate::zRotate);
}

}  // namespace vuror
