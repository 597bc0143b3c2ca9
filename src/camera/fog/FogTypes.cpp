/*
 * Registers the fog and grey-screen components by name, each with its base class and the members
 * open to users of the registry.
 */
#include "camera/CameraTypes.h"
#include "camera/fog/Gray.h"
#include "camera/fog/MapRuler.h"
#include "camera/fog/PostMist.h"
#include "camera/fog/PostMist3.h"
#include "camera/fog/UseLight.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterFogTypes(TypeRegistry& types) {
    // The fades can be started by name through these two methods; Remove is not bound.
    types.Class<Gray, Behaviour>("Gray")
        .Field("doGray", &Gray::doGray)
        .Field("fadeIn", &Gray::fadeIn)
        .Field("fadeOut", &Gray::fadeOut)
        .Method("DoGrayOnEffect", &Gray::DoGrayOnEffect)
        .Method("Finish", &Gray::Finish);
    // MapRuler derives its extents and the mask's size from these fields on its first frame, so
    // values set later do not resize the mask.
    types.Class<MapRuler, Behaviour>("MapRuler")
        .Field("left", &MapRuler::left)
        .Field("right", &MapRuler::right)
        .Field("bottom", &MapRuler::bottom)
        .Field("top", &MapRuler::top)
        .Field("width", &MapRuler::width)
        .Field("height", &MapRuler::height);
    // The scripts choose which battles have the fog of war, and turn it on once the battle camera stands.
    types.Class<PostMist3, Behaviour>("PostMist3")
        .Field("doMist", &PostMist3::doMist)
        .StaticMethod("SetMistPerspect", &PostMist3::SetMistPerspect)
        .StaticProperty("Instance", [] { return PostMist3::Instance; })
        .VisibleToScripts();
    // Registered on CameraEffect, unlike the other components here, which have Behaviour as base.
    types.Class<PostMist, CameraEffect>("PostMist").Field("doMist", &PostMist::doMist);
    types.Class<PostMist2, Behaviour>("PostMist2").Field("doMist", &PostMist2::doMist);
    // Bound by name and base alone, with no members.
    types.Class<Mist2Adapter, Behaviour>("Mist2Adapter");
    types.Class<UseLight, Behaviour>("UseLight");
}

}  // namespace vuror
